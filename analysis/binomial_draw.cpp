#include "analysis/binomial_draw.hpp"

#include <algorithm>
#include <array>
#include <boost/math/constants/constants.hpp>
#include <boost/random/binomial_distribution.hpp>
#include <cmath>

namespace vornix {
namespace {

// Stirling's correction log(k!) - ((k + 1/2) log(k + 1) - (k + 1) + log(2 pi) / 2): from a
// table below 10, from its series above.
double StirlingCorrection(std::int64_t k) {
  static const std::array<double, 10> table = [] {
    std::array<double, 10> t{};
    for (std::size_t i = 0; i < t.size(); ++i) {
      const double k1 = static_cast<double>(i) + 1;
      t[i] = std::lgamma(k1) - ((k1 - 0.5) * std::log(k1) - k1 +
                                0.5 * std::log(boost::math::constants::two_pi<double>()));
    }
    return t;
  }();
  if (k < 10) return table[static_cast<std::size_t>(k)];
  const double inverse = 1.0 / (static_cast<double>(k) + 1);
  const double square = inverse * inverse;
  return (1.0 / 12 - (1.0 / 360 - (1.0 / 1260) * square) * square) * inverse;
}

}  // namespace

BinomialDraw::BinomialDraw(double p) {
  if (!(p > 0)) return;  // never a success: every draw is 0
  if (p >= 1) {
    certain_ = true;
    return;
  }
  complement_ = p > 0.5;
  p_ = complement_ ? 1 - p : p;
  q_ = 1 - p_;
  r_ = p_ / q_;
  hundredthP_ = 0.01 * p_;
}

BinomialDraw::Setup BinomialDraw::SetupFor(std::int64_t trials, std::int64_t mode) const {
  Setup s;
  s.trials = trials;
  s.mode = mode;
  s.t = static_cast<double>(trials);
  s.m = static_cast<double>(mode);
  s.nr = (s.t + 1) * r_;
  s.npq = s.t * p_ * q_;
  s.root = std::sqrt(s.npq);
  s.b = 1.15 + 2.53 * s.root;
  s.a = -0.0873 + 0.0248 * s.b + hundredthP_;
  s.c = s.t * p_ + 0.5;
  s.vr = 0.92 - 4.2 / s.b;
  s.urvr = 0.86 * s.vr;
  return s;
}

std::int64_t BinomialDraw::ModeOf(std::int64_t trials) const {
  return static_cast<std::int64_t>(static_cast<double>(trials + 1) * p_);
}

std::int64_t BinomialDraw::operator()(std::int64_t trials, std::mt19937_64& engine) const {
  if (trials <= 0) return 0;
  if (certain_) return trials;
  if (!(p_ > 0)) return complement_ ? trials : 0;
  const std::int64_t mode = ModeOf(trials);
  const std::int64_t k =
      mode < 11 ? boost::random::binomial_distribution<std::int64_t, double>(trials, p_)(engine)
                : Btrd(SetupFor(trials, mode), UniformUnit(engine), engine);
  return complement_ ? trials - k : k;
}

void BinomialDraw::DrawSideBySide(std::span<const std::int64_t> trials, std::mt19937_64& engine,
                                  std::span<std::int64_t> draws) const {
  const std::size_t n = std::min({trials.size(), draws.size(), kSideBySide});
  if (n == 0) return;
  // BTRD for every draw, or each on its own.
  bool btrd = p_ > 0 && !certain_;
  for (std::size_t i = 0; i < n && btrd; ++i) btrd = trials[i] > 0 && ModeOf(trials[i]) >= 11;
  if (!btrd) {
    for (std::size_t i = 0; i < n; ++i) draws[i] = (*this)(trials[i], engine);
    return;
  }
  // The setups as SetupFor makes them, and step 1 for all, in arrays a figure each: the
  // compiler makes vector instructions of these loops (a fifth less time than one Setup
  // each). The spare places take the first draw's trials; where a uniform is past the
  // centre, its step 1 figure is not used.
  std::array<double, kSideBySide> t{}, root{}, b{}, a{}, c{}, vr{}, urvr{}, v{}, centre{};
  for (std::size_t i = 0; i < kSideBySide; ++i) t[i] = static_cast<double>(trials[i < n ? i : 0]);
  for (std::size_t i = 0; i < kSideBySide; ++i) {
    root[i] = std::sqrt(t[i] * p_ * q_);
    b[i] = 1.15 + 2.53 * root[i];
    a[i] = -0.0873 + 0.0248 * b[i] + hundredthP_;
    c[i] = t[i] * p_ + 0.5;
    vr[i] = 0.92 - 4.2 / b[i];
    urvr[i] = 0.86 * vr[i];
  }
  for (std::size_t i = 0; i < n; ++i) v[i] = UniformUnit(engine);
  for (std::size_t i = 0; i < kSideBySide; ++i) {
    const double u = v[i] / vr[i] - 0.43;
    centre[i] = (2 * a[i] / (0.5 - std::abs(u)) + b[i]) * u + c[i];
  }
  // The few past the centre go on one by one, from the setup already made.
  auto setupOf = [&](std::size_t i) {
    Setup s;
    s.trials = trials[i];
    s.mode = ModeOf(trials[i]);
    s.t = t[i];
    s.m = static_cast<double>(s.mode);
    s.nr = (t[i] + 1) * r_;
    s.npq = t[i] * p_ * q_;
    s.root = root[i];
    s.b = b[i];
    s.a = a[i];
    s.c = c[i];
    s.vr = vr[i];
    s.urvr = urvr[i];
    return s;
  };
  for (std::size_t i = 0; i < n; ++i) {
    const std::int64_t k =
        v[i] <= urvr[i] ? static_cast<std::int64_t>(centre[i]) : Btrd(setupOf(i), v[i], engine);
    draws[i] = complement_ ? trials[i] - k : k;
  }
}

double BinomialDraw::Centre(const Setup& s, double v) {
  const double u = v / s.vr - 0.43;
  return (2 * s.a / (0.5 - std::abs(u)) + s.b) * u + s.c;
}

std::int64_t BinomialDraw::Btrd(const Setup& s, double v, std::mt19937_64& engine) const {
  for (bool first = true;; first = false) {
    if (!first) v = UniformUnit(engine);
    // Step 1, taken about 86% of the time: the hat's centre, inside the support for a
    // mean of 10 or more, so the cast is the floor.
    if (v <= s.urvr) return static_cast<std::int64_t>(Centre(s, v));
    double u = 0;
    if (v >= s.vr) {
      u = UniformUnit(engine) - 0.5;
    } else {
      u = v / s.vr - 0.93;
      u = (u < 0 ? -0.5 : 0.5) - u;
      v = UniformUnit(engine) * s.vr;
    }
    const double us = 0.5 - std::abs(u);
    const double x = (2 * s.a / us + s.b) * u + s.c;
    if (x < 0 || x >= s.t + 1) continue;  // floor(x) outside 0..trials
    const auto k = static_cast<std::int64_t>(x);
    const double alpha = (2.83 + 5.1 / s.b) * s.root;
    v = v * alpha / (s.a / (us * us) + s.b);
    const std::int64_t km = k > s.mode ? k - s.mode : s.mode - k;
    if (km <= 15) {
      // f(k) / f(mode) by its recursion f(i) / f(i - 1) = ((n + 1) / i - 1) r
      // = r (n + 1 - i) / i, its factors multiplied up apart and divided once (15 factors
      // of at most 2^63 stay far inside a double's range).
      double above = 1, below = 1;
      const std::int64_t from = std::min(k, s.mode), to = std::max(k, s.mode);
      for (std::int64_t i = from + 1; i <= to; ++i) {
        above *= r_ * static_cast<double>(s.trials + 1 - i);
        below *= static_cast<double>(i);
      }
      // f(k) / f(mode) when k is above the mode; its inverse when below.
      const bool up = s.mode < k;
      if (up ? v * below <= above : v * above <= below) return k;
      continue;
    }
    // A squeeze on log f(k) / f(mode), then the test itself with Stirling's corrections.
    v = std::log(v);
    const auto kmd = static_cast<double>(km);
    const double rho = (kmd / s.npq) * (((kmd / 3 + 0.625) * kmd + 1.0 / 6) / s.npq + 0.5);
    const double square = -kmd * kmd / (2 * s.npq);
    if (v < square - rho) return k;
    if (v > square + rho) continue;
    const double nm = s.t - s.m + 1;
    const double h = (s.m + 0.5) * std::log((s.m + 1) / (r_ * nm)) + StirlingCorrection(s.mode) +
                     StirlingCorrection(s.trials - s.mode);
    const double kd = static_cast<double>(k);
    const double nk = s.t - kd + 1;
    if (v <= h + (s.t + 1) * std::log(nm / nk) + (kd + 0.5) * std::log(nk * r_ / (kd + 1)) -
                 StirlingCorrection(k) - StirlingCorrection(s.trials - k)) {
      return k;
    }
  }
}

}  // namespace vornix
