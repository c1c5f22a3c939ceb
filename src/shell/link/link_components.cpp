/*
 * Wires up the link to the host: the transport is connected before the component is added, since
 * that component sends messages and a send without a transport throws.
 */
#include "shell/link/link_components.h"

#include <utility>

#include "shell/core/component_slot.h"
#include "shell/link/native_bridge.h"
#include "shell/link/native_handle_component.h"
#include "shell/link/web_service.h"

namespace corvane {

void RegisterLinkComponents(SceneObject& framework, HostTransport& host,
                            std::function<void(const std::string& content)> showTip) {
  NativeBridge::Connect(host);
  WebService::ShareInstence().showTip = std::move(showTip);
  GameEntry::AddCustom<NativeHandleComponent>(framework);
}

}  // namespace corvane
