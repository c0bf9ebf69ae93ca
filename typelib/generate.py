#!/usr/bin/env python3
"""Turns the interface description (*.odl) into C++.

For every description file NAME.odl it writes, under OUT/typelib/generated/:
  NAME.h            the interfaces as abstract classes, their IIDs and the
                    extern declarations of their dispatch tables; for every
                    interface and `members` block the forwarding part that
                    implements its members by calling the owner's plain C++
                    members (typelib/runtime/MemberCall.h) -- a number,
                    enumeration or VARIANT property the owner has no get_/put_
                    member for is asked by name, GetProperty<KxMemberName(u"Name")>()
                    and PutProperty<...>(value), where the owner answers by
                    name; any other property without one reaches the owner's
                    GetName() (a VARIANT one also GetName(VARIANT&), tried
                    first) and SetName(value) -- and the traits a
                    composed part answers QueryInterface and IDispatch from
                    (typelib/runtime/InterfaceTraits.h)
  NAME_ids.h        the IIDs of the file's interfaces (what the parts of
                    other files name without their declarations)
  NAME_constants.h  the file's enumerations (each with a look-up of its
                    constants' names) and string constants
  NAME.cpp          the dispatch tables and one thunk per member
The file holding the `library` statement also gets the list of every
interface (LIBRARYNAME + "TypeLibrary") in its .h/.cpp.

The format, one statement per line ("#" starts a comment):

  library NAME {GUID} version MAJOR.MINOR lcid N
  enum NAME [: short]
    MEMBER = VALUE
  end
  module NAME
    CONSTANT = "text"
  end
  members NAME
    KIND ID NAME(PARAMS) ["help"]
  end
  interface NAME {GUID} : BASE ["help"]
    KIND ID NAME(PARAMS) ["help"]
    use NAME [MEMBER=ID ...]
  end

A `members` block is a run of members that several interfaces carry at the
same place of their vtables; `use` puts it there. A block's part calls the
class KxMembersOf names for the block, or the member object that class
names for it (KxMembersAnsweredBy, typelib/runtime/InterfaceTraits.h) for
each member the class does not declare itself. An interface without a
GUID is reached through the vtable only: it has no IID and no entry in the
type library, and IDispatch describes its objects by the nearest base that
has one.

KIND is method, propget, propput or propputref; ID a dispatch id (decimal or
0x hexadecimal, may be negative), `none` for a member reached only through
the vtable, or, in a members block, `given` for one whose id each interface
gives where it uses the block (`use FillHatch hatchScale=0x1c`). An enumeration's values cross as 32-bit numbers (VT_I4) unless
it is declared `: short`, when they cross as 16-bit ones (VT_I2). PARAMS: comma-separated `[attributes] TYPE NAME`, the attributes
among in, out, retval, optional, defaultvalue(LITERAL); no attribute means
[in]. Types: short, long, float, double, BSTR, VARIANT_BOOL, LONG_PTR, VARIANT,
IDispatch*, IUnknown*, a described interface followed by *, an enumeration of
the description; one more * makes the by-reference form.
"""

import argparse
import copy
import os
import re
import sys

GUID_RE = re.compile(r"^\{([0-9A-Fa-f]{8})-([0-9A-Fa-f]{4})-([0-9A-Fa-f]{4})-([0-9A-Fa-f]{4})-([0-9A-Fa-f]{12})\}$")
NAME_RE = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*$")
MEMBER_RE = re.compile(r"^(method|propget|propput|propputref)\s+(\S+)\s+([A-Za-z_][A-Za-z0-9_]*)\s*\((.*)\)\s*(\"[^\"]*\")?$")
INTERFACE_RE = re.compile(r"^interface\s+(\S+)\s+(?:(\{[^}]*\})\s*)?:\s*(\S+)\s*(\"[^\"]*\")?$")
LIBRARY_RE = re.compile(r"^library\s+(\S+)\s+(\{[^}]*\})\s+version\s+(\d+)\.(\d+)\s+lcid\s+(\d+)$")

# Description type -> (C++ type, VARTYPE, VARIANT field)
SCALARS = {
    "short": ("SHORT", "VT_I2", "iVal"),
    "long": ("LONG", "VT_I4", "lVal"),
    "float": ("float", "VT_R4", "fltVal"),
    "double": ("double", "VT_R8", "dblVal"),
    "BSTR": ("BSTR", "VT_BSTR", "bstrVal"),
    "VARIANT_BOOL": ("VARIANT_BOOL", "VT_BOOL", "boolVal"),
    "LONG_PTR": ("LONG_PTR", "VT_I8", "llVal"),
}
KIND_PREFIX = {"method": "", "propget": "get_", "propput": "put_", "propputref": "putref_"}
KIND_ENUM = {"method": "Method", "propget": "PropertyGet", "propput": "PropertyPut", "propputref": "PropertyPutRef"}
FIRST_SLOT = 7  # after IUnknown (3) and IDispatch (4)


class DescriptionError(Exception):
    pass


def fail(where, message):
    raise DescriptionError(f"{where}: {message}")


def parse_guid(text, where):
    m = GUID_RE.match(text)
    if not m:
        fail(where, f"not a GUID: {text}")
    d1, d2, d3, d4a, d4b = m.groups()
    data4 = [int(d4a[i:i + 2], 16) for i in (0, 2)] + [int(d4b[i:i + 2], 16) for i in range(0, 12, 2)]
    return (int(d1, 16), int(d2, 16), int(d3, 16), data4)


def guid_cpp(g):
    d1, d2, d3, d4 = g
    return "{0x%08X, 0x%04X, 0x%04X, {%s}}" % (d1, d2, d3, ", ".join("0x%02X" % b for b in d4))


def parse_int(text, where):
    try:
        return int(text, 0)
    except ValueError:
        fail(where, f"not a number: {text}")


def split_top(text, sep=","):
    parts, depth, quoted, current = [], 0, False, []
    for ch in text:
        if ch == '"':
            quoted = not quoted
        elif not quoted and ch in "([":
            depth += 1
        elif not quoted and ch in ")]":
            depth -= 1
        if ch == sep and depth == 0 and not quoted:
            parts.append("".join(current).strip())
            current = []
        else:
            current.append(ch)
    tail = "".join(current).strip()
    if tail or parts:
        parts.append(tail)
    return parts


class Param:
    def __init__(self, text, where):
        attrs = []
        m = re.match(r"^\[(.*?)\]\s*(.*)$", text)
        if m:
            attrs = [a.strip() for a in split_top(m.group(1))]
            text = m.group(2)
        m = re.match(r"^([A-Za-z_][A-Za-z0-9_]*)\s*(\**)\s*([A-Za-z_][A-Za-z0-9_]*)$", text)
        if not m:
            fail(where, f"parameter not understood: {text}")
        self.base, self.stars, self.name = m.group(1), len(m.group(2)), m.group(3)
        self.flags = set()
        self.default = None
        for a in attrs:
            dm = re.match(r"^defaultvalue\((.*)\)$", a)
            if dm:
                self.default = dm.group(1).strip()
            elif a in ("in", "out", "retval", "optional"):
                self.flags.add(a)
            else:
                fail(where, f"unknown attribute {a}")
        if not self.flags & {"in", "out"}:
            self.flags.add("in")
        if "retval" in self.flags and "out" not in self.flags:
            fail(where, f"{self.name}: retval must also be out")
        self.where = where

    @property
    def type_name(self):
        return self.base + "*" * self.stars


class Member:
    def __init__(self, m, where):
        self.kind, ident, self.name, params, help_text = m.groups()
        self.where = where
        self.dispatchable = ident != "none"
        self.given = ident == "given"
        self.dispid = parse_int(ident, where) if self.dispatchable and not self.given else 0
        self.params = [Param(p, where) for p in split_top(params)] if params.strip() else []
        self.help = help_text[1:-1] if help_text else ""
        for i, p in enumerate(self.params):
            if "retval" in p.flags and i != len(self.params) - 1:
                fail(where, "the retval parameter must come last")

    @property
    def cpp_name(self):
        return KIND_PREFIX[self.kind] + self.name


class Interface:
    def __init__(self, m, where, source):
        self.name, guid, self.base_name, help_text = m.groups()
        self.guid = parse_guid(guid, where) if guid else None
        self.help = help_text[1:-1] if help_text else ""
        self.members = []
        self.where = where
        self.source = source
        self.base = None

    @property
    def vtable_only(self):
        return self.guid is None


class Group:
    def __init__(self, name, where, source):
        self.name, self.where, self.source, self.members = name, where, source, []


class Use:
    def __init__(self, line, where):
        words = line.split()[1:]
        if not words:
            fail(where, f"use needs a members block: {line}")
        self.name, self.where, self.ids = words[0], where, {}
        for word in words[1:]:
            m = re.match(r"^([A-Za-z_][A-Za-z0-9_]*)=(\S+)$", word)
            if not m or m.group(1) in self.ids:
                fail(where, f"not a member's dispatch id, or one given twice: {word}")
            self.ids[m.group(1)] = parse_int(m.group(2), where)

    def members(self, group):
        """The block's members as this use places them: each `given` id
        taken from the use."""
        given = {m.name for m in group.members if m.given}
        for name in sorted(set(self.ids) - given):
            fail(self.where, f"{name}: no member of {group.name} whose dispatch id each use gives")
        for name in sorted(given - set(self.ids)):
            fail(self.where, f"use {group.name} gives no dispatch id for {name}")
        placed = []
        for m in group.members:
            if m.given:
                m = copy.copy(m)
                m.given, m.dispid = False, self.ids[m.name]
            placed.append(m)
        return placed


# Width of an enumeration -> (C++ underlying type, VARTYPE, VARIANT field, range)
ENUM_WIDTHS = {
    "long": ("LONG", "VT_I4", "lVal", (-2**31, 2**31 - 1)),
    "short": ("SHORT", "VT_I2", "iVal", (-2**15, 2**15 - 1)),
}
ENUM_RE = re.compile(r"^enum\s+([A-Za-z_][A-Za-z0-9_]*)\s*(?::\s*(\S+))?$")


class Enum:
    def __init__(self, line, where, source):
        m = ENUM_RE.match(line)
        if not m:
            fail(where, f"enumeration not understood: {line}")
        width = m.group(2) or "long"
        if width not in ENUM_WIDTHS:
            fail(where, f"enumeration width must be short or long: {width}")
        self.name, self.source, self.values = m.group(1), source, []
        self.cpp, self.vt, self.field, self.range = ENUM_WIDTHS[width]


class Module:
    def __init__(self, name, source):
        self.name, self.source, self.constants = name, source, []


class Library:
    def __init__(self, m, where, source):
        self.name, guid, major, minor, lcid = m.groups()
        self.guid = parse_guid(guid, where)
        self.major, self.minor, self.lcid = int(major), int(minor), int(lcid)
        self.source = source


class Description:
    def __init__(self):
        self.interfaces, self.enums, self.modules = [], [], []
        self.groups = {}
        self.library = None
        self.files = []

    def read(self, path):
        stem = os.path.splitext(os.path.basename(path))[0]
        self.files.append(stem)
        block = None
        with open(path, encoding="utf-8") as f:
            for number, raw in enumerate(f, 1):
                where = f"{path}:{number}"
                line = strip_comment(raw)
                if not line:
                    continue
                if line == "end":
                    if block is None:
                        fail(where, "end without a block")
                    block = None
                    continue
                if isinstance(block, Interface) and line.startswith("use "):
                    block.members.append(Use(line, where))
                elif isinstance(block, (Interface, Group)):
                    m = MEMBER_RE.match(line)
                    if not m:
                        fail(where, f"member not understood: {line}")
                    member = Member(m, where)
                    if member.given and not isinstance(block, Group):
                        fail(where, f"{member.name}: a dispatch id given at each use belongs in a members block")
                    block.members.append(member)
                elif isinstance(block, Enum):
                    m = re.match(r"^([A-Za-z_][A-Za-z0-9_]*)\s*=\s*(\S+)$", line)
                    if not m:
                        fail(where, f"enumeration value not understood: {line}")
                    value = parse_int(m.group(2), where)
                    low, high = block.range
                    if not low <= value <= high:
                        fail(where, f"{m.group(1)} = {value} does not fit {block.name}")
                    block.values.append((m.group(1), value))
                elif isinstance(block, Module):
                    m = re.match(r"^([A-Za-z_][A-Za-z0-9_]*)\s*=\s*\"([^\"]*)\"$", line)
                    if not m:
                        fail(where, f"constant not understood: {line}")
                    block.constants.append((m.group(1), m.group(2)))
                elif line.startswith("interface "):
                    m = INTERFACE_RE.match(line)
                    if not m:
                        fail(where, f"interface not understood: {line}")
                    block = Interface(m, where, stem)
                    self.interfaces.append(block)
                elif line.startswith("members "):
                    block = Group(line.split()[1], where, stem)
                    if block.name in self.groups:
                        fail(where, f"members {block.name} described twice")
                    self.groups[block.name] = block
                elif line.startswith("enum "):
                    block = Enum(line, where, stem)
                    self.enums.append(block)
                elif line.startswith("module "):
                    block = Module(line.split()[1], stem)
                    self.modules.append(block)
                elif line.startswith("library "):
                    m = LIBRARY_RE.match(line)
                    if not m or self.library:
                        fail(where, f"library statement not understood or repeated: {line}")
                    self.library = Library(m, where, stem)
                else:
                    fail(where, f"statement not understood: {line}")
        if block is not None:
            fail(path, "block not closed with end")

    def check(self):
        if self.library is None:
            raise DescriptionError("no library statement")
        by_name = {}
        for i in self.interfaces:
            if i.name in by_name:
                fail(i.where, f"interface {i.name} described twice")
            by_name[i.name] = i
        self.enum_names = {e.name for e in self.enums}
        self.enum_by_name = {e.name: e for e in self.enums}
        for i in self.interfaces:
            expanded, i.own, i.uses = [], [], []
            for m in i.members:
                if isinstance(m, Use):
                    if m.name not in self.groups:
                        fail(m.where, f"unknown members block {m.name}")
                    expanded += m.members(self.groups[m.name])
                    i.uses.append(self.groups[m.name])
                else:
                    expanded.append(m)
                    i.own.append(m)
            i.members = expanded
        for g in self.groups.values():
            for m in g.members:
                for p in m.params:
                    p.where = m.where
        for i in self.interfaces:
            if i.base_name != "IDispatch":
                if i.base_name not in by_name:
                    fail(i.where, f"unknown base interface {i.base_name}")
                i.base = by_name[i.base_name]
            elif i.vtable_only:
                fail(i.where, f"{i.name}: an interface without a GUID needs a described base")
        for i in self.interfaces:  # bases must come first in the vtable walk
            seen, b = set(), i
            while b:
                if b.name in seen:
                    fail(i.where, "the base interfaces form a cycle")
                seen.add(b.name)
                b = b.base
        self.by_name = by_name
        for i in self.interfaces:
            self.check_members(i)

    def chain(self, interface):
        out, b = [], interface
        while b:
            out.append(b)
            b = b.base
        return list(reversed(out))

    def first_slot(self, interface):
        slot = FIRST_SLOT
        for b in self.chain(interface)[:-1]:
            slot += len(b.members)
        return slot

    def check_members(self, interface):
        ids, kinds = {}, set()
        for owner in self.chain(interface):
            for m in owner.members:
                for p in m.params:
                    self.type_of(p)
                    if "optional" in p.flags and p.default is None and p.base != "VARIANT":
                        fail(m.where, f"{p.name}: an optional parameter other than VARIANT needs a defaultvalue")
                if m.kind in ("propput", "propputref"):
                    values = [p for p in m.params if "retval" not in p.flags]
                    if not values or "out" in values[-1].flags:
                        fail(m.where, f"{m.name}: a put needs the value as its last [in] parameter")
                if m.kind == "propget" and (not m.params or "retval" not in m.params[-1].flags):
                    fail(m.where, f"{m.name}: a get needs a [retval] parameter")
                key = (m.name.lower(), m.kind)
                if key in kinds:
                    fail(m.where, f"{m.name}: {m.kind} declared twice in {interface.name}")
                kinds.add(key)
                if not m.dispatchable:
                    continue
                known = ids.get(m.dispid)
                if known and known.lower() != m.name.lower():
                    fail(m.where, f"dispatch id {m.dispid:#x} of {m.name} already belongs to {known} in {interface.name}")
                ids[m.dispid] = m.name
        names = {}
        for owner in self.chain(interface):
            for m in owner.members:
                if m.dispatchable:
                    if names.setdefault(m.name.lower(), m.dispid) != m.dispid:
                        fail(m.where, f"{m.name} has two dispatch ids in {interface.name}")

    def type_of(self, p):
        """(C++ type of the value, VARTYPE, VARIANT field, by reference, interface or None)"""
        base, stars = p.base, p.stars
        if base in SCALARS:
            cpp, vt, field = SCALARS[base]
            if stars > 1:
                fail(p.where, f"type {p.type_name} not supported")
            return cpp, vt, field, stars == 1, None
        if base in self.enum_names:
            if stars > 1:
                fail(p.where, f"type {p.type_name} not supported")
            e = self.enum_by_name[base]
            return base, e.vt, e.field, stars == 1, None
        if base == "VARIANT":
            if stars > 1:
                fail(p.where, f"type {p.type_name} not supported")
            return "VARIANT", "VT_VARIANT", None, stars == 1, None
        if base in ("IDispatch", "IUnknown") or base in self.by_name:
            if stars not in (1, 2):
                fail(p.where, f"type {p.type_name} not supported")
            if base in self.by_name and self.by_name[base].vtable_only:
                fail(p.where, f"{base} has no IID: it cannot cross as a parameter")
            vt = "VT_UNKNOWN" if base == "IUnknown" else "VT_DISPATCH"
            return base + "*", vt, "punkVal" if base == "IUnknown" else "pdispVal", stars == 2, \
                base if base in self.by_name else None
        fail(p.where, f"unknown type {p.type_name}")


def if_chain(branches):
    """if constexpr over (condition, statement) pairs, the first whose
    condition holds; a pair without one is the last. A single pair is its
    statement alone."""
    if len(branches) == 1:
        return [branches[0][1]]
    lines = []
    for n, (condition, statement) in enumerate(branches):
        if condition is None:
            lines.append("} else {")
        else:
            lines.append(("if constexpr" if n == 0 else "} else if constexpr") + f" ({condition}) {{")
        lines.append("  " + statement)
    lines.append("}")
    return lines


def strip_comment(raw):
    out, quoted = [], False
    for ch in raw:
        if ch == '"':
            quoted = not quoted
        if ch == "#" and not quoted:
            break
        out.append(ch)
    return "".join(out).strip()


def u16(text):
    escaped = text.replace("\\", "\\\\").replace('"', '\\"')
    return f'u"{escaped}"'


def default_cpp(p):
    if p.default is None:
        return "{}"
    d = p.default
    if d.startswith('"') and d.endswith('"'):
        return "{VT_BSTR, 0, 0, %s}" % u16(d[1:-1])
    if re.match(r"^-?\d+\.\d*([eE][-+]?\d+)?$", d):
        return "{VT_R8, 0, %s, nullptr}" % d
    return "{VT_I4, %d, 0, nullptr}" % parse_int(d, p.where)


def param_flags(p):
    flags = []
    for name, const in (("in", "KX_PARAM_IN"), ("out", "KX_PARAM_OUT"), ("retval", "KX_PARAM_RETVAL"),
                        ("optional", "KX_PARAM_OPTIONAL")):
        if name in p.flags:
            flags.append(const)
    if p.default is not None:
        flags.append("KX_PARAM_HASDEFAULT")
    return " | ".join(flags)


HEADER_NOTE = "// Generated by typelib/generate.py from typelib/{stem}.odl; edit the description, not this file."


class Writer:
    def __init__(self, desc, out):
        self.d = desc
        self.dir = os.path.join(out, "typelib", "generated")

    def write(self, name, text):
        os.makedirs(self.dir, exist_ok=True)
        path = os.path.join(self.dir, name)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)

    def run(self):
        for stem in self.d.files:
            self.write(f"{stem}_constants.h", self.constants_header(stem))
            self.write(f"{stem}_ids.h", self.ids_header(stem))
            self.write(f"{stem}.h", self.header(stem))
            self.write(f"{stem}.cpp", self.source(stem))

    def constants_header(self, stem):
        lines = ["#pragma once", "", HEADER_NOTE.format(stem=stem), "", '#include "platform/win32/Types.h"', ""]
        for e in (e for e in self.d.enums if e.source == stem):
            lines.append(f"enum {e.name} : {e.cpp} {{")
            lines += [f"  {n} = {v}," for n, v in e.values]
            lines += ["};", ""]
            lines += self.enum_names(e)
        for m in (m for m in self.d.modules if m.source == stem):
            lines.append(f"// module {m.name}")
            lines += [f"inline constexpr const char16_t* {n} = {u16(v)};" for n, v in m.constants]
            lines.append("")
        return "\n".join(lines)

    def enum_names(self, e):
        """A constexpr look-up from a value to its constant's name (the first
        constant of a value that several share); null for any other value."""
        lines = [f"// The constant's name for a value of {e.name}; null for a value without one.",
                 f"constexpr const char* {e.name}Name(LONG value) {{",
                 "  switch (value) {"]
        seen = set()
        for n, v in e.values:
            if v in seen:
                continue
            seen.add(v)
            lines.append(f'    case {v}: return "{n}";')
        lines += ["    default: return nullptr;", "  }", "}", ""]
        return lines

    def ids_header(self, stem):
        lines = ["#pragma once", "", HEADER_NOTE.format(stem=stem), "", '#include "platform/com/Guid.h"', ""]
        for i in (i for i in self.d.interfaces if i.source == stem and not i.vtable_only):
            lines.append(f"inline constexpr IID IID_{i.name}{guid_cpp(i.guid)};")
        lines.append("")
        return "\n".join(lines)

    def signature(self, m):
        args = []
        for p in m.params:
            cpp, _, _, by_ref, _ = self.d.type_of(p)
            args.append(f"{cpp}{'*' if by_ref else ''} {p.name}")
        return f"HRESULT {m.cpp_name}({', '.join(args)})"

    def header(self, stem):
        d = self.d
        mine = [i for i in d.interfaces if i.source == stem]
        blocks = [g for g in d.groups.values() if g.source == stem]
        lines = ["#pragma once", "", HEADER_NOTE.format(stem=stem), "",
                 '#include "platform/com/Dispatch.h"', '#include "platform/com/Variant.h"',
                 '#include "typelib/runtime/DispatchTable.h"', '#include "typelib/runtime/InterfaceTraits.h"',
                 '#include "typelib/runtime/MemberCall.h"', '#include "typelib/runtime/MemberName.h"',
                 f'#include "typelib/generated/{stem}_constants.h"', f'#include "typelib/generated/{stem}_ids.h"']
        includes = set()
        for i in mine:
            if i.base and i.base.source != stem:
                includes.add(i.base.source)
            includes |= {g.source for g in i.uses if g.source != stem}
        for owner in mine + blocks:
            for m in owner.members:
                for p in m.params:
                    if p.base in d.enum_names:
                        includes.add(next(e.source for e in d.enums if e.name == p.base) + "_constants")
        forward = sorted({p.base for o in mine + blocks for m in o.members for p in m.params if p.base in d.by_name})
        includes |= {d.by_name[n].source + "_ids" for n in forward}
        includes -= {stem + "_constants", stem + "_ids"}
        lines += [f'#include "typelib/generated/{s}.h"' for s in sorted(includes)]
        lines.append("")
        lines += [f"struct {n};" for n in forward]
        if forward:
            lines.append("")
        for i in mine:
            base = i.base.name if i.base else "IDispatch"
            lines.append(f"// {i.name}: {i.help}" if i.help else f"// {i.name}")
            if i.vtable_only:
                # Described all the same, so that an interface built on it
                # dispatches its members too.
                lines.append("// Reached through the vtable only: no IID, no entry in the type library.")
            lines.append(f"extern const KxInterfaceDesc {i.name}_Description;")
            lines.append("")
            lines.append(f"struct {i.name} : {base} {{")
            slot = d.first_slot(i)
            for m in i.members:
                ident = f"dispid {m.dispid:#x}" if m.dispatchable else "vtable only"
                lines.append(f"  virtual {self.signature(m)} = 0;  // slot {slot}, {ident}")
                slot += 1
            lines += ["", " protected:", f"  ~{i.name}() = default;", "};", ""]
        for g in blocks:
            lines += [f"// The members block {g.name}: the key of its part's KxMembersOf.",
                      f"struct {g.name}_Members;", ""]
            lines += self.forwarding_part(g.name, f"{g.name}_Members", g.members, block=True)
        for i in mine:
            if i.own:
                lines += self.forwarding_part(i.name, i.name, i.own, block=False)
            lines += self.traits(i)
        if d.library.source == stem:
            lines.append(f"// Every interface of the description, for the type-library cache.")
            lines.append(f"extern const KxLibraryDesc {d.library.name}TypeLibrary;")
            lines.append("")
        return "\n".join(lines)

    def forwarding_part(self, name, key, members, block):
        """The layer of a composed part that implements members by calling
        the owner's plain members (KxMembersOf<key, owner>); a block's, on
        the member object the owner names for it where the owner does not
        declare the member (KxAnsweringMembers)."""
        lines = [f"template <class Base>", f"class {name}_Part : public Base {{",
                 f"  using Members = typename KxMembersOf<{key}, typename Base::OwnerType>::type;", "",
                 " public:", "  using Base::Base;", ""]
        for m in members:
            lines += self.forwarding_member(m, key if block else None)
        lines += ["};", ""]
        return lines

    def forwarding_member(self, m, block_key):
        """One member of a forwarding part: the raw form when the owner's
        member takes the interface's own arguments (the result pointer
        included), else the converted call; see typelib/runtime/MemberCall.h."""
        d = self.d
        ret = m.params[-1] if m.params and "retval" in m.params[-1].flags else None
        ins = m.params[:-1] if ret else m.params
        args = [f"KxBstrArgument({p.name})" if p.base == "BSTR" and not p.stars else p.name for p in ins]

        def call(extra=(), on="owner_"):
            return f"{on}.{m.cpp_name}({', '.join(list(args) + list(extra))})"

        body = [f"  {self.signature(m)} override {{"]
        if block_key:
            # Whether the class declares the member itself, in any form the
            # part calls.
            forms = [f"members_.{m.cpp_name}({', '.join(p.name for p in m.params)})", call(on="members_")]
            if ret and d.type_of(ret)[1] == "VT_VARIANT":
                forms.append(call([f"*{ret.name}"], on="members_"))
            declared = " || ".join(f"requires {{ {f}; }}" for f in dict.fromkeys(forms))
            body += ["    Members& members_ = this->Owner();",
                     f"    constexpr bool declared_ = {declared};",
                     f"    auto& owner_ = KxAnsweringMembers<{block_key}, declared_>(members_);"]
        else:
            body.append("    Members& owner_ = this->Owner();")
        named = f"KxMemberName(u\"{m.name}\")"
        # A property the owner has no get_/put_ member for: a number,
        # enumeration or VARIANT one asked by name when the owner answers by
        # name, else the owner's GetName/SetName.
        if not ret:
            value = ins[0] if len(ins) == 1 else None
            branches = [(f"requires {{ {call()}; }}", call())]
            if m.kind == "propput":
                if value and self.by_name_value(value):
                    put_named = f"owner_.template PutProperty<{named}>({value.name})"
                    branches.append((f"requires {{ {put_named}; }}", put_named))
                branches.append((None, f"owner_.Set{m.name}({', '.join(args)})"))
            body += ["    " + line
                     for line in if_chain([(c, f"return KxCallMember([&] {{ return {e}; }});") for c, e in branches])]
            body.append("  }")
            return body
        _, vt, _, _, iface = d.type_of(ret)
        values = [(f"requires {{ {call()}; }}", call())]
        if m.kind == "propget":
            if not ins and (vt == "VT_VARIANT" or self.by_name_value(ret)):
                get_named = f"owner_.template GetProperty<{named}>()"
                values.append((f"requires {{ {get_named}; }}", get_named))
            values.append((None, f"owner_.Get{m.name}({', '.join(args)})"))
        if vt in ("VT_DISPATCH", "VT_UNKNOWN"):
            put = f"KxCallForObject({ret.name}, IID_{iface or ret.base}, "
        else:
            put = f"KxCallForResult({ret.name}, "
        branches = [(c, f"return {put}[&]() -> decltype(auto) {{ return {e}; }});") for c, e in values]
        if vt == "VT_VARIANT":
            filling = f"[&](VARIANT& out_) {{ return {call(['out_'])}; }}"
            branches.insert(0, (f"requires {{ {call([f'*{ret.name}'])}; }}",
                                f"return KxCallFillingResult({ret.name}, {filling});"))
            if m.kind == "propget":
                # Without a get_ member, the owner's GetName filling a VARIANT
                # comes after get_'s two forms (filling and value) and before
                # an answer by name.
                getter = f"owner_.Get{m.name}({', '.join(list(args) + ['out_'])})"
                held = f"owner_.Get{m.name}({', '.join(list(args) + [f'*{ret.name}'])})"
                filling = f"[&](VARIANT& out_) {{ return {getter}; }}"
                branches.insert(2, (f"requires {{ {held}; }}", f"return KxCallFillingResult({ret.name}, {filling});"))
        converted = if_chain(branches)
        raw = f"owner_.{m.cpp_name}({', '.join(p.name for p in m.params)})"
        body += [f"    if constexpr (requires {{ {{ {raw} }} -> std::same_as<HRESULT>; }}) {{",
                 f"      return KxCallMember([&] {{ return {raw}; }});",
                 "    } else {"]
        body += ["      " + line for line in converted]
        body += ["    }", "  }"]
        return body

    def by_name_value(self, p):
        """Whether an owner may answer a property of this value by name: a
        number, an enumeration or a VARIANT."""
        if p.base == "VARIANT":
            return not p.stars
        return p.base in SCALARS and p.base not in ("BSTR", "VARIANT_BOOL") or p.base in self.d.enum_names

    def traits(self, i):
        lines = ["template <>", f"struct KxInterfaceTraits<{i.name}> {{"]
        base = f"KxInterfaceTraits<{i.base.name}>" if i.base else None
        if i.vtable_only:
            lines.append(f"  static constexpr const IID& kDescribed = {base}::kDescribed;")
            lines.append(f"  static bool Answers(REFIID iid) noexcept {{ return {base}::Answers(iid); }}")
        else:
            lines.append(f"  static constexpr const IID& kDescribed = IID_{i.name};")
            rest = f"{base}::Answers(iid)" if base else "iid == IID_IUnknown || iid == IID_IDispatch"
            lines.append(f"  static bool Answers(REFIID iid) noexcept {{ return iid == IID_{i.name} || {rest}; }}")
        stack = f"typename {base}::template Parts<Bottom>" if base else "Bottom"
        if i.own:
            stack = f"{i.name}_Part<{stack}>"
        for g in i.uses:
            stack = f"{g.name}_Part<{stack}>"
        lines += ["  template <class Bottom>", f"  using Parts = {stack};", "};", ""]
        return lines

    def thunk(self, i, m):
        d = self.d
        pre, args, post = [], [], []
        for n, p in enumerate(m.params):
            cpp, vt, field, by_ref, iface = d.type_of(p)
            if iface and by_ref:
                local = f"a{n}"
                pre.append(f"  auto* {local} = static_cast<{iface}*>(frame.TakeInterface({n}));")
                args.append(f"&{local}")
                post.append(f"  frame.PutInterface({n}, {local});")
            elif iface:
                args.append(f"static_cast<{iface}*>(frame.Interface({n}))")
            elif by_ref:
                args.append(f"static_cast<{cpp}*>(frame.Ref({n}))")
            elif vt == "VT_VARIANT":
                args.append(f"frame.Value({n})")
            elif p.base in d.enum_names:
                args.append(f"static_cast<{cpp}>(frame.Value({n}).{field})")
            else:
                args.append(f"frame.Value({n}).{field}")
        frame = "frame" if m.params else "/*frame*/"
        body = [f"HRESULT {i.name}_{m.cpp_name}(void* instance, KxInvokeFrame& {frame}) {{"] + pre
        call = f"static_cast<{i.name}*>(instance)->{m.cpp_name}({', '.join(args)})"
        if post:
            body.append(f"  const HRESULT hr = {call};")
            body += post
            body.append("  return hr;")
        else:
            body.append(f"  return {call};")
        body.append("}")
        return body

    def source(self, stem):
        d = self.d
        mine = [i for i in d.interfaces if i.source == stem]
        used = {stem}
        for i in mine:
            for m in i.members:
                for p in m.params:
                    if p.base in d.by_name:
                        used.add(d.by_name[p.base].source)
        if d.library.source == stem:
            used |= {i.source for i in d.interfaces}
        lines = [HEADER_NOTE.format(stem=stem), ""]
        lines += [f'#include "typelib/generated/{s}.h"' for s in sorted(used)]
        lines += ['#include "typelib/runtime/InvokeFrame.h"', ""]
        if mine:
            lines.append("namespace {")
            lines.append("")
        for i in mine:
            for m in i.members:
                lines += self.thunk(i, m)
                lines.append("")
            for m in i.members:
                if not m.params:
                    continue
                lines.append(f"const KxParamDesc {i.name}_{m.cpp_name}_Params[] = {{")
                for p in m.params:
                    _, vt, _, by_ref, iface = d.type_of(p)
                    iid = f"&IID_{iface}" if iface else "nullptr"
                    lines.append(f"    {{{u16(p.name)}, {vt}, {str(by_ref).lower()}, {param_flags(p)}, {iid}, "
                                 f"\"{p.type_name}\", {default_cpp(p)}}},")
                lines.append("};")
            lines.append("")
            if i.members:
                lines.append(f"const KxMemberDesc {i.name}_Members[] = {{")
                slot = d.first_slot(i)
                for m in i.members:
                    ret = m.params[-1] if m.params and "retval" in m.params[-1].flags else None
                    ret_vt = d.type_of(ret)[1] if ret else "VT_EMPTY"
                    ret_name = f"\"{ret.base + '*' * (ret.stars - 1)}\"" if ret else "\"void\""
                    params = f"{i.name}_{m.cpp_name}_Params" if m.params else "nullptr"
                    lines.append(f"    {{{u16(m.name)}, {m.dispid}, {str(m.dispatchable).lower()}, "
                                 f"KxMemberKind::{KIND_ENUM[m.kind]}, {params}, {len(m.params)}, {ret_vt}, {ret_name}, "
                                 f"&{i.name}_{m.cpp_name}, {slot}, {u16(m.help)}}},")
                    slot += 1
                lines.append("};")
                lines.append("")
        if mine:
            lines.append("}  // namespace")
            lines.append("")
        for i in mine:
            base = f"&{i.base.name}_Description" if i.base else "nullptr"
            members = f"{i.name}_Members" if i.members else "nullptr"
            iid = "IID_NULL" if i.vtable_only else f"IID_{i.name}"
            lines.append(f"const KxInterfaceDesc {i.name}_Description{{{u16(i.name)}, {iid}, {base}, "
                         f"{members}, {len(i.members)}, {u16(i.help)}}};")
        if d.library.source == stem:
            lib = d.library
            lines.append("")
            lines.append("namespace {")
            lines.append("const KxInterfaceDesc* const kAllInterfaces[] = {")
            described = [i for i in d.interfaces if not i.vtable_only]
            lines += [f"    &{i.name}_Description," for i in described]
            lines.append("};")
            lines.append("}  // namespace")
            lines.append("")
            lines.append(f"const KxLibraryDesc {lib.name}TypeLibrary{{{u16(lib.name)}, {guid_cpp(lib.guid)}, "
                         f"{lib.major}, {lib.minor}, {lib.lcid}, kAllInterfaces, {len(described)}}};")
        lines.append("")
        return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", required=True, help="folder under which typelib/generated/ is written")
    parser.add_argument("files", nargs="+", help="description files")
    args = parser.parse_args()
    desc = Description()
    try:
        for path in args.files:
            desc.read(path)
        desc.check()
    except DescriptionError as e:
        print(f"generate.py: {e}", file=sys.stderr)
        return 1
    Writer(desc, args.out).run()
    return 0


if __name__ == "__main__":
    sys.exit(main())
