#pragma once

// The folder a project file is unpacked into, and the members written there.
// Members are created only inside the folder, through a descriptor of the
// folder itself, exclusively (never an existing file) and never through a
// link. Unless kept, the members and the folder are removed when this goes,
// so a failed read leaves nothing behind.

#include <span>
#include <string>
#include <vector>

#include "platform/mfc/String.h"
#include "platform/win32/Types.h"

class KxExtractionFolder {
 public:
  // folder: a fresh folder made by MakeExtractionFolder, in the system's
  // path form. It is owned from here on, even when it cannot be opened.
  explicit KxExtractionFolder(const CString& folder);
  ~KxExtractionFolder();
  KxExtractionFolder(const KxExtractionFolder&) = delete;
  KxExtractionFolder& operator=(const KxExtractionFolder&) = delete;

  const CString& GetFolder() const { return m_folder; }
  // Full paths of the members written, in the order written.
  const std::vector<CString>& GetFiles() const { return m_files; }
  CString PathOf(const CString& name) const;

  // A new member file named name (a plain file name) holding the pieces that
  // write hands out through its sink until it returns. Raises
  // CFileException when the file cannot be created or written; a file once
  // created is listed, so it is removed with the rest.
  class Sink {
   public:
    virtual void Write(std::span<const BYTE> bytes) = 0;

   protected:
    ~Sink() = default;
  };
  template <typename Producer>
  void WriteMember(const CString& name, Producer&& produce) {
    Member member = CreateMember(name);
    produce(static_cast<Sink&>(member));
    member.Close();
  }

  // The files and the folder stay on disk; their owner is now the caller.
  void Keep() { m_kept = true; }

 private:
  class Member : public Sink {
   public:
    Member(int descriptor, CString path) : m_descriptor(descriptor), m_path(std::move(path)) {}
    Member(const Member&) = delete;
    Member& operator=(const Member&) = delete;
    ~Member();
    void Write(std::span<const BYTE> bytes) override;
    void Close();

   private:
    int m_descriptor;
    CString m_path;
  };

  Member CreateMember(const CString& name);
  void RemoveAll() noexcept;

  CString m_folder;
  int m_descriptor = -1;
  int m_openError = 0;
  std::vector<CString> m_files;
  std::vector<std::string> m_names;
  bool m_kept = false;
};
