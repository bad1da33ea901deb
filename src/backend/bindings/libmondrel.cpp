#include "backend/bindings/libmondrel.h"

#include <libmondrel.h>

#include "backend/bindings/library_text.h"

namespace velkor::libmondrel {

using bindings::argText;
using bindings::takeText;

std::string mondrelStartFlow(std::int64_t flowType, const std::string& paramsJson) {
  const int type = bindings::toCInt(flowType, "flowType");
  return takeText(MondrelStartFlow(type, argText(paramsJson)));
}

std::string mondrelCancelFlow() { return takeText(MondrelCancelFlow()); }

std::string mondrelResumeFlow(const std::string& paramsJson) {
  return takeText(MondrelResumeFlow(argText(paramsJson)));
}

void setSignalEventCallback(SignalCallback callback) { MondrelSetSignalEventCallback(callback); }

std::string mondrelInitFlow(const std::string& pairingsFile) {
  return takeText(MondrelInitFlow(argText(pairingsFile)));
}

}  // namespace velkor::libmondrel
