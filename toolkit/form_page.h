#pragma once
// The page of a read-only scrolling form: labels, boxes and fields placed
// at page rows and columns (counted from 1). Fields are numbered from 0 in
// the order they are added; their texts come from the form's owner each
// time they are drawn, so the page holds only where they stand.

#include <string>
#include <vector>

namespace toolkit {

struct FormLabel {
    int row = 1;
    int column = 1;
    std::string text;
};

// Drawn with the form's box characters.
struct FormBox {
    int left = 1;
    int top = 1;
    int right = 1;
    int bottom = 1;
};

// A prompt width of 0 means the field has no prompt.
struct FormField {
    int promptRow = 0;
    int promptColumn = 0;
    int promptWidth = 0;
    int valueRow = 1;
    int valueColumn = 1;
    int valueWidth = 1;
    unsigned helpTopic = 0;
};

// The largest page a form takes.
inline constexpr int kMaxPageColumns = 255;
inline constexpr int kMaxPageRows = 4000;

class FormPage {
public:
    // Each returns false (and marks the page failed) for an item that lies
    // outside the allowed area or a box whose sides are the wrong way round.
    bool AddLabel(int row, int column, std::string text);
    bool AddBox(int left, int top, int right, int bottom);
    bool AddField(const FormField& field);
    // Shorthands: a field with a prompt, and a field with a value only.
    bool AddField(int promptRow, int promptColumn, int promptWidth, int valueRow, int valueColumn, int valueWidth,
                  unsigned helpTopic);
    bool AddValue(int valueRow, int valueColumn, int valueWidth, unsigned helpTopic);

    bool Failed() const { return failed_; }
    // The largest column and row any item reaches (at least 1 each).
    int Width() const { return width_; }
    int Height() const { return height_; }

    const std::vector<FormLabel>& Labels() const { return labels_; }
    const std::vector<FormBox>& Boxes() const { return boxes_; }
    const std::vector<FormField>& Fields() const { return fields_; }
    int FieldCount() const { return static_cast<int>(fields_.size()); }

private:
    bool Reach(int column, int row);

    std::vector<FormLabel> labels_;
    std::vector<FormBox> boxes_;
    std::vector<FormField> fields_;
    int width_ = 1;
    int height_ = 1;
    bool failed_ = false;
};

}  // namespace toolkit
