#include "views/contact_sections.h"

#include <array>

#include "shell/help_topics.h"

namespace {

constexpr int kAddressWidth = 30;
constexpr int kPhoneWidth = 19;
constexpr int kPhonePromptColumn = 42;

// The standard addresses: one line each, at their own widths.
struct StandardAddress {
    std::string_view prompt;
    char letter;  // third letter of the code
    int width;
    unsigned topic;
};
constexpr std::array<StandardAddress, 7> kStandardAddresses = {{
    {"America OnLine", 'a', 10, kTopicAmericaOnline},
    {"CompuServe", 'c', 12, kTopicCompuServe},
    {"Delphi", 'd', 14, kTopicDelphi},
    {"FidoNet", 'f', 19, kTopicFidoNet},
    {"GEnie", 'g', 12, kTopicGenie},
    {"Prodigy", 'p', 7, kTopicProdigy},
    {"RIME", 'r', 12, kTopicRime},
}};
constexpr int kElectronicPromptWidth = 17;
constexpr int kElectronicValueColumn = 22;
constexpr int kInternetWidth = 40;
constexpr int kInternetLines = 2;
constexpr int kOtherWidth = 65;
constexpr int kOtherLines = 3;
constexpr int kFirstInternetSlot = 7;
constexpr int kFirstOtherSlot = kFirstInternetSlot + kInternetLines;

struct BoardLine {
    std::string_view prompt;
    char letter;
    int width;
};
constexpr std::array<BoardLine, 3> kBoardLines = {{
    {"BBS Name", 'n', 30},
    {"BBS Phone", 'b', 19},
    {"User Name", 'u', 30},
}};
constexpr int kBoardTopRow = 12;

std::string AreaCode(char area, char letter) { return {area, 'e', letter}; }

}  // namespace

void AddAddressAndTelephones(InfoPage& page, int labelRow, const Telephones& phones, unsigned topic) {
    const int count = static_cast<int>(phones.prompts.size());
    const int phoneValueColumn = kPhonePromptColumn + phones.promptWidth;
    page.AddLabel(labelRow, 2, "Address");
    page.AddBox(3, labelRow + 1, 36, labelRow + kAddressLines + 2);
    page.AddLabel(labelRow, 39, "Telephone");
    page.AddBox(40, labelRow + 1, phoneValueColumn + kPhoneWidth + 1, labelRow + count + 2);
    for (int line = 0; line < kAddressLines; ++line) {
        const int row = labelRow + 2 + line;
        page.AddValue(row, 5, kAddressWidth, topic);
        if (line < count)
            page.AddField(row, kPhonePromptColumn, phones.promptWidth, row, phoneValueColumn, kPhoneWidth, topic);
    }
}

std::string AddressAndTelephoneText(int slot, bool promptWanted, std::string_view addressCode,
                                    const Telephones& phones) {
    const int count = static_cast<int>(phones.prompts.size());
    if (slot < 0 || slot >= kAddressLines + count) return {};
    if (slot < 2 * count && slot % 2 == 1) {
        const std::size_t phone = static_cast<std::size_t>(slot / 2);
        return promptWanted ? PromptText(phones.prompts[phone], phones.promptWidth)
                            : PlainValue(phones.codes[phone], kPhoneWidth);
    }
    const int line = slot < 2 * count ? slot / 2 + 1 : slot - count + 1;
    return promptWanted ? std::string() : LineValue(addressCode, kAddressWidth, kAddressLines, line);
}

void AddBulletinBoard(InfoPage& page, std::string_view title, int promptWidth) {
    const int valueColumn = 5 + promptWidth;
    page.AddLabel(kBoardTopRow, 2, std::string(title));
    page.AddBox(3, kBoardTopRow + 1, valueColumn + 31, kBoardTopRow + 5);
    for (int i = 0; i < static_cast<int>(kBoardLines.size()); ++i) {
        const int row = kBoardTopRow + 2 + i;
        page.AddField(row, 5, promptWidth, row, valueColumn, kBoardLines[static_cast<std::size_t>(i)].width, kTopicBbs);
    }
}

std::string BulletinBoardText(int slot, bool promptWanted, char area, int promptWidth) {
    if (slot < 0 || slot >= static_cast<int>(kBoardLines.size())) return {};
    const BoardLine& line = kBoardLines[static_cast<std::size_t>(slot)];
    return promptWanted ? PromptText(line.prompt, promptWidth) : PlainValue(AreaCode(area, line.letter), line.width);
}

void AddElectronicAddresses(InfoPage& page) {
    page.AddLabel(19, 2, "Standard Electronic Addresses");
    page.AddBox(3, 20, 63, 30);
    int row = 21;
    for (const StandardAddress& address : kStandardAddresses) {
        page.AddField(row, 5, kElectronicPromptWidth, row, kElectronicValueColumn, address.width, address.topic);
        ++row;
    }
    page.AddField(row, 5, kElectronicPromptWidth, row, kElectronicValueColumn, kInternetWidth, kTopicInternet);
    page.AddValue(row + 1, kElectronicValueColumn, kInternetWidth, kTopicInternet);
    page.AddLabel(32, 2, "Other Electronic Addresses");
    page.AddBox(3, 33, 71, 37);
    for (int line = 0; line < kOtherLines; ++line) page.AddValue(34 + line, 5, kOtherWidth, kTopicOtherElectronic);
}

std::string ElectronicAddressText(int slot, bool promptWanted, char area, bool blankInternetDots) {
    if (slot < 0) return {};
    if (slot < kFirstInternetSlot) {
        const StandardAddress& address = kStandardAddresses[static_cast<std::size_t>(slot)];
        return promptWanted ? PromptText(address.prompt, kElectronicPromptWidth)
                            : PlainValue(AreaCode(area, address.letter), address.width);
    }
    const std::string internet = AreaCode(area, 'i');
    if (slot < kFirstOtherSlot) {
        const int line = slot - kFirstInternetSlot + 1;
        if (!promptWanted) return LineValue(internet, kInternetWidth, kInternetLines, line);
        if (line != 1) return {};
        const bool dots = !blankInternetDots || FetchLine(internet, kInternetWidth, kInternetLines, 1).has_value();
        return PadText("InterNet", dots ? '.' : ' ', kElectronicPromptWidth);
    }
    if (slot < kFirstOtherSlot + kOtherLines)
        return promptWanted ? std::string()
                            : LineValue(AreaCode(area, 'o'), kOtherWidth, kOtherLines, slot - kFirstOtherSlot + 1);
    return {};
}
