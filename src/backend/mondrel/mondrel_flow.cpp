#include "backend/mondrel/mondrel_flow.h"

#include "backend/bindings/libmondrel.h"

namespace velkor::backend::mondrel {

bool libraryLoaded() { return libmondrel::libraryLoaded(); }

std::string initFlow(const std::string& pairingsFile) {
  return libmondrel::mondrelInitFlow(pairingsFile);
}

std::string startFlow(std::int64_t flowType, const std::string& paramsJson) {
  return libmondrel::mondrelStartFlow(flowType, paramsJson);
}

std::string resumeFlow(const std::string& paramsJson) {
  return libmondrel::mondrelResumeFlow(paramsJson);
}

std::string cancelFlow() { return libmondrel::mondrelCancelFlow(); }

}  // namespace velkor::backend::mondrel
