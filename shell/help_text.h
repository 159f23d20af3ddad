#pragma once
// Lays out a decoded help topic: line ends, the nested highlights and the
// cross-references with their target topics.

#include <cstdint>
#include <span>

#include "toolkit/help_page.h"

// Highlights nest up to this deep; a switch beyond it is ignored.
inline constexpr std::size_t kHelpMaxNesting = 4;

HelpPage LayoutHelpTopic(std::span<const std::uint8_t> text);
