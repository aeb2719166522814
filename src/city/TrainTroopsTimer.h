// `TrainTroopsTimer`: the barracks' running batch (`Game.TrainTimer`), from the training timer
// object of the training refresh push: the base reads "time_left" and "real_time"; "type" and
// "tier" are bytes, "amount" the batch's troop count (absent keys 0). Its bar text, taken when it
// is built, is the term TrainingProgressBar, the amount, the type's name (none for a type beyond
// the four) and the term Troops, blank-separated; "train" is its type for speed-ups and the
// rewarded video. A batch never asks the alliance for help. Main thread, like the model.
#pragma once

#include "core/QueueTimer.h"

#include <cstdint>
#include <string>

namespace zolt {

class TrainTroopsTimer : public QueueTimer {
public:
    explicit TrainTroopsTimer(const engine::Json& node);

    std::uint8_t Type() const { return m_Type; }
    std::uint8_t Tier() const { return m_Tier; }
    std::uint32_t Amount() const { return m_Amount; }

    std::string GetStringType() const override { return "train"; }
    std::string GetVideAdStringType() const override { return "train"; }

private:
    std::uint8_t m_Type = 0;
    std::uint8_t m_Tier = 0;
    std::uint32_t m_Amount = 0;
};

}  // namespace zolt
