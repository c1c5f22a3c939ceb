#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "shell/flow/resource_steps.h"

namespace corvane {

/// Downloads the resources that start-up needs, and shows the progress in compressed bytes.
class ProcedureUpdateResources : public ResourceStep {
  void Begin() override;
  void OnResourceStart(const ResourceUpdateStarted& event);
  void OnResourceChanged(const ResourceUpdateProgressed& event);
  void OnResourceSuccess(const ResourceUpdateSucceeded& event);
  void OnResourceFailure(const ResourceUpdateFailed& event);
  void OnComplete(UpdateResult result);
  void SetLength(const std::string& name, int length);
  void RefreshProgress() const;

  int64_t updateTotalCompressedLength_ = 0;
  std::map<std::string, int> updateLengthData_;  // Bytes so far, by resource.
};

}  // namespace corvane
