#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/field_codec.h"
#include "platform/core/math.h"
#include "platform/core/reflection.h"
#include "platform/ui/rich_text.h"

namespace fd {

/// Where a text sits in its rect.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// Scene-data names of TextAnchor.
template <>
struct EnumNames<TextAnchor> {
    static constexpr std::pair<TextAnchor, const char*> values[] = {
        {TextAnchor::UpperLeft, "UpperLeft"},       {TextAnchor::UpperCenter, "UpperCenter"},
        {TextAnchor::UpperRight, "UpperRight"},     {TextAnchor::MiddleLeft, "MiddleLeft"},
        {TextAnchor::MiddleCenter, "MiddleCenter"}, {TextAnchor::MiddleRight, "MiddleRight"},
        {TextAnchor::LowerLeft, "LowerLeft"},       {TextAnchor::LowerCenter, "LowerCenter"},
        {TextAnchor::LowerRight, "LowerRight"}};
};

/// A UI text: what it says, how big and in which colour, with `<size=N>` mark-up.
class Text : public Component {
public:
    static constexpr const char* kTypeName = "Text";
    /// Fields: text, fontSize, color, alignment, richText, maxLines. Methods: SetText(text).
    static void Describe(TypeBuilder<Text>& t);

    /// The text as set, mark-up included.
    const std::string& text() const { return text_; }
    /// Replaces the text.
    void SetText(std::string text) { text_ = std::move(text); }
    /// The size of text outside any `<size>` tag.
    int fontSize() const { return fontSize_; }
    /// Sets the base size; below 1 is taken as 1.
    void SetFontSize(int size) { fontSize_ = size < 1 ? 1 : size; }
    /// The text's colour.
    Color color() const { return color_; }
    /// Sets the colour.
    void SetColor(Color c) { color_ = c; }
    /// Where the text sits in its rect.
    TextAnchor alignment() const { return alignment_; }
    /// Sets the alignment.
    void SetAlignment(TextAnchor a) { alignment_ = a; }
    /// False when tags are shown as they are written.
    bool richText() const { return richText_; }
    /// Switches mark-up on or off.
    void SetRichText(bool on) { richText_ = on; }
    /// Lines shown at most (0: all); a cut last line ends in "...".
    int maxLines() const { return maxLines_; }
    /// Sets the line limit; below 0 is taken as 0.
    void SetMaxLines(int lines) { maxLines_ = lines < 0 ? 0 : lines; }

    /// The runs to draw, each at its size.
    std::vector<TextRun> Runs() const;
    /// The text as the player reads it, without mark-up.
    std::string PlainText() const;

    /// fontSize must be 1 or more, maxLines 0 or more.
    Expected<void> CheckFields() const override;

private:
    std::string text_;
    int fontSize_ = 14;
    Color color_{0.196f, 0.196f, 0.196f, 1};
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool richText_ = true;
    int maxLines_ = 0;
};

}  // namespace fd
