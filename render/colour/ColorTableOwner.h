#pragma once

// What a colour table asks of the control that owns it: the table of the
// render object the control draws through now, kept equal to the control's
// own after an automation client changed an entry.

class CColorTable;

class KxColorTableOwner {
 public:
  // Null while the control has no render object.
  virtual CColorTable* GetCurrentRenderTable() = 0;

 protected:
  ~KxColorTableOwner() = default;
};
