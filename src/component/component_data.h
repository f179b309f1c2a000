#pragma once

#include <cstdint>

// How the job summary words a notch factor: as Kt or as Kf (the same value,
// named as the user chose by clicking its label).
namespace notch_wording {
inline constexpr int16_t kKt = 1;
inline constexpr int16_t kKf = 2;
}  // namespace notch_wording

// The component's notch. The notch factor as typed, KtInput, is held in
// MaterialData beside the strengths.
struct ComponentData {
  float Kt = 3.0f;
  float SpecimenNotchFactor = 1.0f;  // the notch factor applied to the S-N data (1: a feature specimen's)
  float KtFrom = 3.0f;
  float KtTo = 3.0f;
  float Kf = 3.0f;                   // fatigue notch factor in use
  float MseNotchFactor = 3.0f;
  float NotchRadius = 1.0f;          // mm, above 0
  // The wordings (notch_wording) of the Kt row and of the notch factor of
  // the mean-stress effect on the options line; the job keeps them.
  int16_t KtRowWording = notch_wording::kKt;
  int16_t MseNotchWording = notch_wording::kKt;

  bool operator==(const ComponentData&) const = default;
};
