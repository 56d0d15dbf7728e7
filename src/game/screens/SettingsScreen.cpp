// The settings, over the statistics page: one row per choice, its name on the left and a button
// showing what is chosen on the right (a tap moves to the next choice); below them the save
// tools, which give way to a question while an import waits for the player's yes.
#include "game/screens/ScreenRegistry.h"
#include "game/screens/ScreenFrame.h"
#include "game/screens/UiBuild.h"
#include "ui/PlayerSettings.h"
#include "ui/SettingsScreen.h"

namespace game {

using namespace ui;
using engine::TextAlign;

namespace {

// Height of a choice row. The row insets its button by 8 above and below, so the button is 116 -
// 16 = 100 high; the save tools use the same kRow - 16, which keeps all the buttons below the
// title equally tall.
constexpr float kRow = 116;

// A plain button with a white caption that is a term.
engine::GameObject& SmallButton(engine::GameObject& parent, const std::string& name, const Area& at, engine::Color c, const std::string& label,
                                std::function<void()> onClick) {
    engine::GameObject& o = Box(parent, name, at);
    MakeButton(o, {.plate = c, .label = label, .fontSize = 34}, std::move(onClick));
    return o;
}

}  // namespace

// One Stack hands out the bands from top to bottom, so the order of the statements here is the
// order on the screen, and moving a call moves its row. The button handlers keep the plain pointer
// `s`, so the component has to live as long as the buttons do.
void SettingsScreenBody(ScreenBody& b) {
    // Always active beside the screens, so the choices hold from the start.
    auto& settings = Node(b.canvas, "PlayerSettings").AddComponent<PlayerSettings>();
    auto& c = b.root.AddComponent<SettingsScreen>(settings);
    auto bind = b.Binder(c);
    SettingsScreen* s = &c;
    // Read once, while the popup is built: the statistics page must be built before this, or the
    // controller's field does not hold its root yet.
    c.statsPage = b.gui.SettingsPage;
    const TextLook caption{.size = 38, .color = colors::inkSoft, .align = TextAlign::Left, .fit = true};
    const TextLook value{.size = 38, .color = colors::white, .bold = true, .fit = true, .term = false};
    Stack down(b.area.Inset(40, 0, 40, 30), 16);

    // A choice: the caption, and the button that shows it.
    auto choice = [&](const char* name, const char* label, engine::Ref<engine::Text>& field, std::function<void()> next) {
        const Area band = down.Next(kRow);
        Fill(Box(b.panel, std::string(name) + "Row", band), colors::creamDeep, 30);
        Row across(band.Inset(30, 8, 12, 8), 20);
        Label(b.panel, std::string(name) + "Lbl", across.Next(360), label, caption);
        engine::GameObject& button = Box(b.panel, std::string(name) + "Button", across.Rest());
        MakeButton(button, {.plate = colors::honey}, std::move(next));
        // The same `name` serves the field's node and, with a suffix, the row, caption and button,
        // so callers pass the field's own name. The value sits inside the button, which leaves the
        // whole right side to tap.
        bind.Bind(field, button, name, Inside(button).Inset(16, 0, 16, 0), "-", value);
    };
    choice("soundTxt", "Sound", c.soundTxt, [s] { s->ToggleSound(); });
    {
        const Area band = down.Next(kRow);
        Fill(Box(b.panel, "volumeRow", band), colors::creamDeep, 30);
        Row across(band.Inset(30, 8, 12, 8), 20);
        Label(b.panel, "volumeLbl", across.Next(360), "Volume", caption);
        // Plus is cut from the right end and minus from the left of what the caption leaves, so
        // the later Rest() is the gap between them, where the number goes.
        const Area plus = across.Last(140), minus = across.Next(140);
        SmallButton(b.panel, "VolumeDownButton", minus, colors::amber, "-", [s] { s->VolumeDown(); });
        SmallButton(b.panel, "VolumeUpButton", plus, colors::amber, "+", [s] { s->VolumeUp(); });
        bind.Bind(c.volumeTxt, b.panel, "volumeTxt", across.Rest(), "100 %", {.size = 40, .bold = true, .term = false});
    }
    choice("languageTxt", "Language", c.languageTxt, [s] { s->NextLanguage(); });
    choice("notationTxt", "Numbers", c.notationTxt, [s] { s->NextNotation(); });
    choice("hintsTxt", "Keyboard hints", c.hintsTxt, [s] { s->ToggleKeyboardHints(); });

    // The save tools and, in their place while an import waits, the question.
    Label(b.panel, "SaveLbl", down.Skip(10).Next(60), "Your save", {.size = 40, .align = TextAlign::Left, .bold = true});
    // Exactly what the tools stack up to: three button lines of 100, the 48 caption and three gaps
    // of 12 make 384, and 3 * 116 + 36 is 384 too. Another line in the box needs its height and a
    // gap added here.
    const Area tools = down.Next(3 * kRow + 36);
    engine::GameObject& toolBox = bind.Bind(c.toolsRow, b.panel, "toolsRow", tools);
    {
        Stack lines(Inside(toolBox), 12);
        const Area first = lines.Next(kRow - 16);
        const char* labels[] = {"Export", "Paste", "From file"};
        const std::function<void()> actions[] = {[s] { s->ExportSave(); }, [s] { s->ImportFromClipboard(); }, [s] { s->ImportFromFile(); }};
        const char* names[] = {"ExportButton", "ImportClipboardButton", "ImportFileButton"};
        // The three arrays are read by the same index, so a name, its label and its action must
        // keep the same position.
        for (int i = 0; i < 3; ++i) SmallButton(toolBox, names[i], Column(first, 3, i, 16), colors::green, labels[i], actions[i]);
        Label(toolBox, "BackupLbl", lines.Next(48), "Go back to an earlier save:", {.size = 32, .color = colors::inkSoft, .align = TextAlign::Left});
        const Area second = lines.Next(kRow - 16);
        const char* ages[] = {"Last save", "An hour ago", "A day ago"};
        const char* backupNames[] = {"RestoreBakButton", "RestoreHourButton", "RestoreDayButton"};
        // The index is what RestoreBackup receives, 0 to 2 in the order of the labels; 3 is the
        // button below. It is captured by value because the loop is long over when a tap comes.
        for (int i = 0; i < 3; ++i) SmallButton(toolBox, backupNames[i], Column(second, 3, i, 16), colors::amber, ages[i], [s, i] { s->RestoreBackup(i); });
        SmallButton(toolBox, "RestoreBeforeImportButton", lines.Next(kRow - 16), colors::amber, "The farm before the import",
                    [s] { s->RestoreBackup(3); });
    }
    // Takes the same area as the tools, so only one of the two boxes may be active at a time.
    engine::GameObject& confirmBox = bind.Bind(c.confirmRow, b.panel, "confirmRow", tools);
    {
        Fill(confirmBox, colors::card, 30);
        Stack lines(Inside(confirmBox).Inset(20, 16, 20, 16), 16);
        bind.Bind(c.confirmTxt, confirmBox, "confirmTxt", lines.Next(120), "", {.size = 36, .wrap = true, .term = false});
        const Area buttons = lines.Next(kRow - 16);
        SmallButton(confirmBox, "ConfirmImportButton", Column(buttons, 2, 0, 20), colors::green, "Replace my farm", [s] { s->ConfirmImport(); });
        SmallButton(confirmBox, "CancelImportButton", Column(buttons, 2, 1, 20), colors::amber, "Keep my farm", [s] { s->CancelImport(); });
    }
    // The popup starts with the tools showing; left active, the question would lie over them from
    // the start.
    confirmBox.SetActive(false);
    // Takes all the height that is left, so it has to stay the last piece cut from the stack.
    bind.Bind(c.messageTxt, b.panel, "messageTxt", down.Skip(10).Rest(), "", {.size = 32, .color = colors::inkSoft, .wrap = true, .term = false});
}

}  // namespace game
