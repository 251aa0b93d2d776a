/*
 * Handles UTF-8 text with a caret measured in characters, for text boxes and combo boxes. Editing
 * steps map character positions to byte offsets through characterStarts, build the new text and
 * pass it with the new caret to replaceText. replaceText records the caret before the caption
 * changes, so that Change handlers see the new caret. ComboBox keeps listIndex_ in step with its
 * items and its edit text.
 */
#include "forms/text_controls.h"

#include <algorithm>

#include "forms/errors.h"
#include "forms/types.h"

namespace lx::forms {

namespace {

// Byte offsets of the characters of a UTF-8 text, with the end as the last entry.
std::vector<std::size_t> characterStarts(const std::string& s) {
    std::vector<std::size_t> out;
    // Counts every byte that is not a continuation byte (10xxxxxx). "aé" (61 C3 A9) gives {0, 1}.
    for (std::size_t i = 0; i < s.size(); ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) out.push_back(i);
    // The end entry makes size() − 1 the character count and gives starts[n] as an end offset.
    // "aé" gives {0, 1, 3}.
    out.push_back(s.size());
    return out;
}

}  // namespace

// U+00E9 gives 0xC0 | 3 = C3, then 0x80 | 0x29 = A9.
std::string utf8Of(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

std::u32string utf32Of(std::string_view utf8) {
    std::u32string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        // A stray continuation byte gives length 0.
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
        char32_t c = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
        std::size_t k = 1;
        // Collects continuation bytes, stopping early at the text's end or at a byte that does not
        // continue the sequence.
        for (; length > 1 && k < length && i + k < utf8.size(); ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + k]);
            if ((next & 0xC0) != 0x80) break;
            c = c << 6 | (next & 0x3F);
        }
        // A cut-short sequence becomes one U+FFFD, and decoding resumes at the byte that broke it:
        // "\xC3A" gives U+FFFD then 'A'.
        if (length == 0 || k < length) {
            out += U'\uFFFD';
            i += std::max<std::size_t>(k, 1);
        } else {
            out += c;
            i += length;
        }
    }
    return out;
}

int EditableControl::selStart() const {
    const int length = static_cast<int>(characterStarts(text()).size()) - 1;
    // The caret counts only while the text is the one it was placed in. After the program sets the
    // text to "abc", this returns 3.
    if (text() != caretText_) return length;
    return std::clamp(caret_, 0, length);
}

void EditableControl::setSelStart(int position) {
    const int length = static_cast<int>(characterStarts(text()).size()) - 1;
    // The position is clamped to 0 through the character count; this is how Left at 0 stays at 0.
    caret_ = std::clamp(position, 0, length);
    caretText_ = text();
    changed(Property::Value);
}

void EditableControl::replaceText(std::string t, int caret) {
    caret_ = caret;
    caretText_ = t;
    // Typing into a combo box's edit field clears the chosen entry.
    if (kind() == ControlKind::ComboBox) {
        auto* combo = static_cast<ComboBox*>(this);
        if (combo->listIndex_ != -1) {
            combo->listIndex_ = -1;
            changed(Property::Items);
        }
    }
    // When the text is unchanged, only the caret is reported and Change is not raised.
    if (t == text()) {
        changed(Property::Value);
        return;
    }
    setCaption(std::move(t));  // raises Change
}

void EditableControl::typeCharacter(char32_t c) {
    if (!editable()) return;
    // A single-line field keeps one line.
    const bool multi = kind() == ControlKind::TextBox && static_cast<TextBox*>(this)->multiLine();
    // In a single-line field Enter is dropped; a multi-line box inserts "\r\n".
    if ((c == '\r' || c == '\n') && !multi) return;
    auto starts = characterStarts(text());
    const int at = selStart();
    std::string t = text();
    const std::string add = c == '\r' || c == '\n' ? std::string("\r\n") : utf8Of(c);
    t.insert(starts[static_cast<std::size_t>(at)], add);
    // The caret advances by the characters inserted, which is 2 for a line break.
    replaceText(std::move(t), at + static_cast<int>(characterStarts(add).size()) - 1);
}

void EditableControl::backspace() {
    if (!editable()) return;
    const int at = selStart();
    if (at == 0) return;
    auto starts = characterStarts(text());
    std::string t = text();
    int from = at - 1;
    // A line break is one step back.
    if (from > 0 && t.compare(starts[static_cast<std::size_t>(from - 1)], 2, "\r\n") == 0) --from;
    t.erase(starts[static_cast<std::size_t>(from)], starts[static_cast<std::size_t>(at)] - starts[static_cast<std::size_t>(from)]);
    replaceText(std::move(t), from);
}

void EditableControl::deleteForward() {
    if (!editable()) return;
    const int at = selStart();
    auto starts = characterStarts(text());
    const int length = static_cast<int>(starts.size()) - 1;
    if (at >= length) return;
    std::string t = text();
    int to = at + 1;
    // Deleting forward at a "\r\n" removes both characters.
    if (to < length && t.compare(starts[static_cast<std::size_t>(at)], 2, "\r\n") == 0) ++to;
    t.erase(starts[static_cast<std::size_t>(at)], starts[static_cast<std::size_t>(to)] - starts[static_cast<std::size_t>(at)]);
    replaceText(std::move(t), at);
}

bool EditableControl::moveCaret(int keyCode) {
    const int length = static_cast<int>(characterStarts(text()).size()) - 1;
    switch (keyCode) {
        case keys::Left: setSelStart(selStart() - 1); return true;
        case keys::Right: setSelStart(selStart() + 1); return true;
        case 36: setSelStart(0); return true;       // Home
        case 35: setSelStart(length); return true;  // End
        default: return false;
    }
}

// ---- ComboBox ----

void ComboBox::addItem(std::string item, int index) {
    // An index out of range appends. A chosen entry at or after the insert point moves down one.
    if (index < 0 || index > listCount()) index = listCount();
    items_.insert(items_.begin() + index, std::move(item));
    if (listIndex_ >= index) ++listIndex_;
    changed(Property::Items);
}

void ComboBox::removeItem(int index) {
    if (index < 0 || index >= listCount()) throw ToolkitError(ErrorCode::InvalidPropertyValue, "屬性值無效");
    items_.erase(items_.begin() + index);
    // Removing the chosen entry chooses none and leaves the edit text as it is.
    if (listIndex_ == index) listIndex_ = -1;
    else if (listIndex_ > index) --listIndex_;
    changed(Property::Items);
}

void ComboBox::clear() {
    items_.clear();
    listIndex_ = -1;
    changed(Property::Items);
}

const std::string& ComboBox::list(int index) const {
    if (index < 0 || index >= listCount()) throw ToolkitError(ErrorCode::InvalidPropertyValue, "屬性值無效");
    return items_[static_cast<std::size_t>(index)];
}

void ComboBox::setListIndex(int index) {
    // -1 is allowed and empties the edit field.
    if (index < -1 || index >= listCount()) throw ToolkitError(ErrorCode::InvalidPropertyValue, "屬性值無效");
    listIndex_ = index;
    setCaptionQuietly(index < 0 ? std::string() : items_[static_cast<std::size_t>(index)]);
    // The byte length is at least the character count, so the clamp puts the caret at the end.
    setSelStart(static_cast<int>(text().size()));
    changed(Property::Items);
    // Click fires for every choice of an entry, even the current one, but not for -1.
    if (index >= 0 && Click) Click();
}

void ComboBox::setText(std::string t) {
    // The first item equal to the text is chosen, without Click.
    auto it = std::find(items_.begin(), items_.end(), t);
    const int match = it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
    if (match != listIndex_) {
        listIndex_ = match;
        changed(Property::Items);
    }
    Control::setText(std::move(t));
}

}  // namespace lx::forms
