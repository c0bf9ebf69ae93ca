#pragma once

// The host's heap on transparent huge pages. A large drawing's figures and
// vertex blocks come from malloc, and on 4 KiB pages the first touch of each
// page costs the open more than reading the file does. glibc takes its heap
// setting from the environment at process start only, so the host sets it
// and starts itself again, once, before it does anything else.

#include <optional>
#include <string>
#include <string_view>

// The GLIBC_TUNABLES value to start again with, given the current one (null:
// unset) and the system's THP setting text (the contents of
// /sys/kernel/mm/transparent_hugepage/enabled, empty when unreadable); none
// when the system has no huge pages to give or the heap setting is already
// chosen (by this host's first start or by the user).
std::optional<std::string> KxHugePageTunables(const char* current, std::string_view hugePageSetting);

// Starts this program again with the heap on huge pages when that helps;
// returns (having changed nothing) when it does not or cannot.
void KxStartAgainWithHugePageHeap(char** argv);
