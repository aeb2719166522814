// `MetricsDrag`: the drag tracker of the city or map view (`MetricsGesture`). Main thread only.
#pragma once

#include "services/MetricsGesture.h"

namespace zolt {

class MetricsDrag : public MetricsGesture {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace zolt
