#pragma once
#include <string>
#include <vector>

#include "engine/assets/FieldVisitor.h"

namespace engine {

/// One editor-wired call: a registered method of a component on an object.
struct EventCall {
  Handle<GameObject> object;
  std::string component;  ///< registered type name
  std::string method;     ///< registered method name
  void Visit(FieldVisitor& v) {
    Field(v, "object", object);
    Field(v, "component", component);
    Field(v, "method", method);
  }
};

/// The calls of one editor event, run in order.
using EventList = std::vector<EventCall>;

/// Runs every call of the list whose object is alive; throws
/// InvalidOperationException when a component or method is not registered
/// or the object has no such component.
void Invoke(const EventList& calls);

}  // namespace engine
