#pragma once

// What the message box says when `leggidati` rejects a quantity, spaces
// included: one per checked constant, in the order of the checks, and one
// for the count.
namespace validation_messages {

inline constexpr const char* constantA = " non va bene,scegli A fra 1 e 1.5, esclusi ";
inline constexpr const char* constantB = " non va bene,scegli B fra 0 e 1, esclusi ";
inline constexpr const char* constantC = " non va bene,scegli C fra 0.9 e 1, esclusi ";
inline constexpr const char* constantF = " non va bene,scegli F fra 0 e 0.01, esclusi ";
inline constexpr const char* iterationCount = " non va bene,scegli meno di 20000 iterazioni ";

} // namespace validation_messages
