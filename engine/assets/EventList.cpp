#include "engine/assets/EventList.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/loop/Runtime.h"

namespace engine {

void Invoke(const EventList& calls) {
  TypeRegistry& types = Runtime::Current().types();
  for (const EventCall& call : calls) {
    GameObject* go = call.object.get();
    if (!go) continue;
    const ComponentType* ct = types.FindComponent(call.component);
    if (!ct) throw InvalidOperationException("event names unknown component type \"" + call.component + "\"");
    auto m = ct->methods.find(call.method);
    if (m == ct->methods.end())
      throw InvalidOperationException("event names unknown method " + call.component + "." + call.method);
    Component* target = nullptr;
    for (auto& c : go->components())
      if (c->IsAlive() && c->ExactType() == ct->type) {
        target = c.get();
        break;
      }
    if (!target) throw InvalidOperationException("object \"" + go->name() + "\" has no " + call.component);
    m->second(*target);
  }
}

}  // namespace engine
