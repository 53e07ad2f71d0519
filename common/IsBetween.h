#pragma once

namespace mdlCommon {

// Whether Value lies between Low and High, both bounds included.
constexpr bool IsBetween(double Value, double Low, double High) { return Value >= Low && Value <= High; }

} // namespace mdlCommon
