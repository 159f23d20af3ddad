#include "toolkit/form_page.h"

namespace toolkit {

bool FormPage::Reach(int column, int row) {
    if (column < 1 || column > kMaxPageColumns || row < 1 || row > kMaxPageRows) {
        failed_ = true;
        return false;
    }
    if (column > width_) width_ = column;
    if (row > height_) height_ = row;
    return true;
}

bool FormPage::AddLabel(int row, int column, std::string text) {
    const int length = static_cast<int>(text.size() > kMaxPageColumns ? kMaxPageColumns + 1 : text.size());
    if (!Reach(column, row) || !Reach(column + (length > 0 ? length - 1 : 0), row)) return false;
    labels_.push_back({row, column, std::move(text)});
    return true;
}

bool FormPage::AddBox(int left, int top, int right, int bottom) {
    if (right < left || bottom < top) {
        failed_ = true;
        return false;
    }
    if (!Reach(left, top) || !Reach(right, bottom)) return false;
    boxes_.push_back({left, top, right, bottom});
    return true;
}

bool FormPage::AddField(const FormField& field) {
    if (field.valueWidth < 1 || field.promptWidth < 0) {
        failed_ = true;
        return false;
    }
    if (field.promptWidth > 0 &&
        (!Reach(field.promptColumn, field.promptRow) ||
         !Reach(field.promptColumn + field.promptWidth - 1, field.promptRow)))
        return false;
    if (!Reach(field.valueColumn, field.valueRow) || !Reach(field.valueColumn + field.valueWidth - 1, field.valueRow))
        return false;
    fields_.push_back(field);
    return true;
}

bool FormPage::AddField(int promptRow, int promptColumn, int promptWidth, int valueRow, int valueColumn,
                        int valueWidth, unsigned helpTopic) {
    return AddField(FormField{promptRow, promptColumn, promptWidth, valueRow, valueColumn, valueWidth, helpTopic});
}

bool FormPage::AddValue(int valueRow, int valueColumn, int valueWidth, unsigned helpTopic) {
    return AddField(FormField{0, 0, 0, valueRow, valueColumn, valueWidth, helpTopic});
}

}  // namespace toolkit
