#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <span>

namespace vornix {

// A uniform double in [0, 1): the engine's top 53 bits, one conversion of a signed integer.
inline double UniformUnit(std::mt19937_64& engine) {
  return static_cast<double>(static_cast<std::int64_t>(engine() >> 11)) * 0x1.0p-53;
}

// Binomial draws of one chance for any number of trials. From a mean of 10 on, BTRD
// (W. Hörmann, "The generation of binomial random variates", J. Statist. Comput. Simul. 46,
// 1993), a transformed rejection that takes about 1.2 uniforms a draw. Its setup for a
// number of trials (a square root and a division) is made with each draw, since the trials
// of a conditional binomial change from one draw to the next; what depends on the chance
// alone is made once. Below a mean of 10, where BTRD does not hold, Boost.Random's
// inversion.
class BinomialDraw {
 public:
  // The most draws DrawSideBySide makes at once.
  static constexpr std::size_t kSideBySide = 8;

  explicit BinomialDraw(double p);
  std::int64_t operator()(std::int64_t trials, std::mt19937_64& engine) const;

  // One draw for each of `trials` (at most kSideBySide) into `draws`, made side by side:
  // the setups and BTRD's first step of all of them at once, in loops the compiler makes
  // vector instructions of, and only the few that step 1 does not take one after the other.
  // The engine's uniforms are taken in a fixed order, so the draws are the same every time.
  void DrawSideBySide(std::span<const std::int64_t> trials, std::mt19937_64& engine,
                      std::span<std::int64_t> draws) const;

 private:
  // BTRD's constants for one number of trials.
  struct Setup {
    std::int64_t trials = 0;
    std::int64_t mode = 0;
    double t = 0, m = 0, nr = 0, npq = 0, root = 0, b = 0, a = 0, c = 0, vr = 0, urvr = 0;
  };
  std::int64_t ModeOf(std::int64_t trials) const;
  Setup SetupFor(std::int64_t trials, std::int64_t mode) const;
  // Step 1's figure for the uniform `v`: the draw, floored, when v <= setup.urvr.
  static double Centre(const Setup& setup, double v);
  // BTRD for a first uniform `v`.
  std::int64_t Btrd(const Setup& setup, double v, std::mt19937_64& engine) const;

  double p_ = 0;             // the smaller of the chance and 1 - chance
  bool complement_ = false;  // the draw counts the failures
  bool certain_ = false;     // a chance of 1
  double q_ = 1;             // 1 - p_
  double r_ = 0;             // p_ / q_
  double hundredthP_ = 0;    // 0.01 p_
};

}  // namespace vornix
