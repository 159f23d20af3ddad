#pragma once

// The Version item's note, and what --version prints.
inline constexpr char kVersionText[] = "Kelvasto v1.10-003 12/7/94";
