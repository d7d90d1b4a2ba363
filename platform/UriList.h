// A text/uri-list (RFC 2483) from another program, as a drag brings it: the local file paths
// it names, in order. Only the text before a NUL counts, and only when it is UTF-8; comment
// lines are passed over, and addresses that are not files of this machine are left out.
#pragma once
#include <string>
#include <string_view>
#include <vector>

std::vector<std::string> LocalPathsInUriList(std::string_view bytes);
