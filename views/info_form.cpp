#include "views/info_form.h"

#include "package/field_fetch.h"
#include "shell/messages.h"
#include "shell/package_session.h"
#include "shell/toolkit_setup.h"
#include "toolkit/scroll_form.h"

namespace {

constexpr int kFormLeft = 4;
constexpr int kFormTop = 6;
constexpr char kKeyHint[] = " F1=Help  ESC=Done ";
constexpr char kFieldHint[] = " Press F1 for field-specific help information";

}  // namespace

void RunInfoForm(const InfoFormLook& look, const InfoPage& page, const FieldTextFn& fieldText) {
    toolkit::Context& context = Toolkit();
    toolkit::ScrollForm form(context, {kFormLeft, kFormTop, look.rightColumn, context.Height() - 3}, ConfigColours());
    if (!form.Fits()) {
        ShowError(look.failureMessage);
        return;
    }
    form.SetFrame(toolkit::FrameStyle::Double);
    form.SetBoxChars(toolkit::kSingleFrame);
    form.SetScrollRange(look.scrollMax);
    form.SetTitle(std::string(look.title));
    form.SetBottomTitle(kKeyHint);
    if (!form.SetPage(page)) {
        ShowError(look.failureMessage);
        return;
    }
    form.SetFieldHook([](int) { ShowStatusText(kFieldHint); });
    form.SetErrorHook([](int number, const std::string& text) {
        ShowMessage(static_cast<std::uint16_t>(number), text);
    });
    form.SetTextSource([&fieldText](int field, bool promptWanted) {
        return fieldText ? fieldText(static_cast<std::uint16_t>(field), promptWanted) : std::string();
    });
    toolkit::CommandProcessor& processor = context.Processor(toolkit::kKindForm);
    processor.EnableMouse(context.MousePresent());
    form.Run();
    form.Erase();
}

std::string PadText(std::optional<std::string_view> text, char fill, int width) {
    std::string out(text.value_or(std::string_view{}));
    if (width > 0 && static_cast<int>(out.size()) < width) out.resize(static_cast<std::size_t>(width), fill);
    return out;
}

std::optional<std::string> FetchLine(std::string_view code, int width, int maxLines, int line) {
    if (line < 1) return std::nullopt;
    PackageState& state = LoadedPackage();
    std::optional<std::string_view> result = FetchField(state, code, width, maxLines);
    for (int k = 1; k < line && result; ++k) result = FetchField(state, std::nullopt, width, maxLines);
    if (!result) return std::nullopt;
    return std::string(*result);
}

std::string FlagText(std::string_view code, bool noWhenFalse) {
    if (FieldPresent(LoadedPackage(), code)) return "Yes";
    return noWhenFalse ? "No " : "   ";
}

std::string PlainValue(std::string_view code, int width, std::string_view format) {
    const std::optional<std::string_view> value = FetchField(LoadedPackage(), code, width, 1, format);
    return PadText(value, ' ', width);
}

std::string LineValue(std::string_view code, int width, int maxLines, int line) {
    const std::optional<std::string> value = FetchLine(code, width, maxLines, line);
    return PadText(value ? std::optional<std::string_view>(*value) : std::nullopt, ' ', width);
}
