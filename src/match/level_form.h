#pragma once
// The level window of match: one engine over the constant tables of the six levels.
#include <string>
#include <vector>

#include "forms/application.h"
#include "forms/form.h"
#include "match/level_data.h"
#include "match/module.h"

namespace lx::match {

// Registers Form1 to Form6; match opens on Form2.
void registerMatch(forms::Application& app, Module& module);

class LevelForm : public forms::Form {
public:
    LevelForm(forms::Application& app, std::string name, Module& module, const LevelData& data);

    void Form_Initialize() override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyDown(int& keyCode, int shift) override;
    void Form_KeyPress(int& keyAscii) override;

    void showLevelDone();
    void finishTyping();

    const LevelData& data() const { return data_; }
    // slotFilled, in slot order.
    const std::vector<bool>& slotFilled() const { return slotFilled_; }

protected:
    void design() override;

private:
    std::string dataPath(std::string_view file) const;
    forms::Picture pictureOrEmpty(const std::string& winPath);
    void play(std::string_view file);

    forms::Control& slot(const char* name) const { return get(name); }
    forms::Control& tile(const char* name) const { return get(name); }
    forms::Control& numberOfTile(const char* tileName) const;
    forms::Control& marker(int word) const { return get(data_.markers, word - 1); }
    forms::Control& smallLabel(int k) const { return get(data_.smallNames[k], data_.smallIndex[k]); }
    bool isTile(const forms::Control& c) const;
    bool accepts(const SlotSpec& s, const forms::Control& source) const;
    bool allDisabled(int word) const;  // every slot of the word (1, 2) or of the level (0)

    void setUpLevel();  // the load's settings that the Esc restart repeats
    void markWordOne();
    void slotDragOver(const SlotSpec& s, forms::Control& source, forms::DragState state);
    void slotDragDrop(std::size_t k, forms::Control& source);
    void tileMouseDown(const TileSpec& t, int button);
    void tileMouseUp(const TileSpec& t, int button);
    const Hint* hintOf(const char* tileName) const;
    const TypingCell* cellAt(int word, int position) const;
    bool characterCheck(int word);
    void escRestart();
    void typeKey(int key);

    // Gives each shown text the plate it needs to read on what lies under it, none where it reads
    // without one; follows every change of the texts' places, visibility, captions and colours.
    void placePlates();

    Module& m_;
    const LevelData& data_;
    std::vector<bool> slotFilled_;
    std::vector<forms::Label*> plated_;  // the texts, in the order they are drawn
};

}  // namespace lx::match
