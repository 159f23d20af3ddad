// Any bytes as KELVASTO.HLP: opening, names, index, every topic and its
// layout must end in a result code, never a fault.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include <unistd.h>

#include "shell/help_file.h"
#include "shell/help_text.h"

namespace {
const std::string& TempPath() {
    static const std::string path = "/tmp/kv_fuzz_help_" + std::to_string(::getpid()) + ".hlp";
    return path;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (FILE* f = std::fopen(TempPath().c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    } else {
        return 0;
    }
    HelpFile help;
    const HelpOpenResult opened = help.Open(TempPath());
    std::remove(TempPath().c_str());  // the open file stays readable
    if (opened != HelpOpenResult::Opened) return 0;
    // The first topics, the index's topics and one past the end; a bounded
    // number of each, so that big inputs stay quick.
    const unsigned last = help.TopicCount() < 24 ? help.TopicCount() : 24;
    std::span<const std::uint8_t> text;
    for (unsigned k = 0; k <= last + 1; ++k) {
        (void)help.TopicName(k);
        if (help.LoadTopic(k, text) == HelpTopicResult::Loaded) (void)LayoutHelpTopic(text);
    }
    for (std::size_t i = 0; i < help.IndexCount() && i < 24; ++i) {
        const unsigned k = help.IndexTopic(i);
        (void)help.TopicName(k);
        if (help.LoadTopic(k, text) == HelpTopicResult::Loaded) (void)LayoutHelpTopic(text);
    }
    return 0;
}
