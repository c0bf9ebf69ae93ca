#pragma once

// Every native version the host's convert command writes, oldest first, for
// the round trips of the entity kinds.

namespace quarn::test {

inline constexpr const char* kNativeVersionNames[] = {"QNB301", "QNB302", "QNB303", "QNB304", "QNB305", "QNB306",
                                                      "QNB307", "QNB308", "QNB400", "QNB401", "QNB402", "QNB403",
                                                      "QNB404", "QNB405", "QNB406", "QNB500", "QNB501"};

}  // namespace quarn::test
