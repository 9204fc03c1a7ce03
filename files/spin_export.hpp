#pragma once

#include <string>

#include "record/record.hpp"

namespace vornix {

// File > Export's spins: one CSV row a spin, oldest first, under the header
// order,number,wheel,entered. `order` counts from 1 (the oldest); `number` is the spin as
// the history list writes it ("00" for double zero); `wheel` names the wheel the spin was
// scored on: "american" or "european" for the preset orders (as vornix-report's --wheel
// names them), else the order itself as a wheel string ("0,32,15,..."); `entered` is the
// time of entry in ISO 8601, UTC, to the millisecond ("2026-12-21T09:30:00.250Z"), empty
// for a spin that has none (simulated or opened). Import reads the `number` column back.
std::string SpinsCsv(const Record& record);

// A time of entry as the export writes it.
std::string EntryTimeText(EntryTime time);

}  // namespace vornix
