// `MetricsPinch`: the pinch tracker of the city or map view (`MetricsGesture`). Main thread only.
#pragma once

#include "services/MetricsGesture.h"

namespace zolt {

class MetricsPinch : public MetricsGesture {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace zolt
