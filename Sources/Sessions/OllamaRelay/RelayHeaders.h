#pragma once

#include <string>
#include <string_view>
#include <vector>

// One header of a relayed request or answer, as received (name case kept).
struct RelayHeader
{
    std::string name;
    std::string value;
    bool operator==(const RelayHeader &) const = default;
};
using RelayHeaderList = std::vector<RelayHeader>;

// The header rules the relay applies in both directions. Pure; callable from any thread.
namespace RelayHeaders {

// ASCII comparison without regard to letter case.
bool equalsIgnoringCase(std::string_view a, std::string_view b);
// The headers without hop-by-hop ones: the eight of HTTP/1.1 and those a "connection"
// header names. Order kept.
RelayHeaderList relayHeaders(const RelayHeaderList &headers);
// How many headers have this name.
int count(const RelayHeaderList &headers, std::string_view name);
// The first value of this name, or null.
const std::string *find(const RelayHeaderList &headers, std::string_view name);
// Removes every header of this name.
void remove(RelayHeaderList &headers, std::string_view name);
// An Origin a page on this computer sends: http or https to a loopback host, with at most a
// valid port and "/".
bool isLoopbackOrigin(std::string_view origin);
// "name: value\r\n" for each header, appended.
void appendTo(std::string &out, const RelayHeaderList &headers);

}
