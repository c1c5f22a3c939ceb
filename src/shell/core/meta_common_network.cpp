#include <ifaddrs.h>
#include <net/if.h>

#include <memory>

#include "shell/core/meta_common.h"

namespace corvane::MetaCommon {

std::string getNetWorkType() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return "0";
  const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> owner(first, freeifaddrs);

  std::string type = "3";
  for (const ifaddrs* link = first; link; link = link->ifa_next) {
    const int family = link->ifa_addr ? link->ifa_addr->sa_family : AF_UNSPEC;
    const bool usable = (link->ifa_flags & IFF_RUNNING) && !(link->ifa_flags & IFF_LOOPBACK);
    if (!usable || (family != AF_INET && family != AF_INET6)) continue;
    // Wi-Fi and cables broadcast; a carrier's link does not.
    if (link->ifa_flags & IFF_BROADCAST) return "1";
    type = "5";
  }
  return type;
}

}  // namespace corvane::MetaCommon
