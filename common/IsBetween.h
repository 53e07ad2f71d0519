#pragma once

// mdlCommon keeps the name its callers know; this part is in common/ for the control library and the common
// modules, the rest is in app/mdlCommon.h and help/ShortHelp.h.
namespace mdlCommon {

// Whether Value lies between Low and High, both bounds included.
constexpr bool IsBetween(double Value, double Low, double High) { return Value >= Low && Value <= High; }

} // namespace mdlCommon
