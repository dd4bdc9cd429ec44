#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text/text_block.h"

namespace engine {

class ImmediateUi;
class Image;
class ScrollArea;
class Text;
class TextField;

// A component whose interface is written afresh in every frame: it overrides OnInterface and calls
// the controls of the ImmediateUi that it is handed, and a button answers true in the pass after it
// was tapped. Behind each control stands a real object on a canvas of the view's own (under the
// view's object, which should lie outside any other canvas), so touches, the script driver, the
// text checks and screenshots see the controls as they see any other. A control that a pass leaves
// out is hidden, and comes back as it was when a later pass draws it again.
class ImmediateView : public Component {
 public:
  // Fields: sortOrder.
  static void Describe(Type<ImmediateView>& type);

  ImmediateView();
  ~ImmediateView() override;

  // The canvas that holds the controls; empty while the view is off.
  const Ref<SceneObject>& surface() const { return surface_; }

  // Runs the pass of every view that is on. The frame does it, before the interface is laid out.
  static void RunPasses();

  // Over the game's own interface.
  int sortOrder = 30000;

 protected:
  virtual void OnInterface(ImmediateUi& ui) = 0;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class ImmediateUi;

  Ref<SceneObject> surface_;
  std::unique_ptr<ImmediateUi> ui_;
};

// How the controls look. The engine draws them in plain colours; a game gives them its sprites.
struct ImmediateSkin {
  Asset<Sprite> box;
  Asset<Sprite> button;
  Asset<Sprite> field;
  Color boxColor{0.08f, 0.1f, 0.09f, 0.78f};
  Color buttonColor{0.16f, 0.27f, 0.2f, 0.94f};
  Color fieldColor{1, 1, 1, 0.92f};
  Color fieldTextColor{0.1f, 0.1f, 0.1f};
  FontStyle font = FontStyle::Body;
  // Around a caption that decides a button's size.
  Vec2 padding{24, 14};
  // Between controls in the automatic layout.
  float spacing = 6;
};

// One pass of a view's interface. Places are in reference pixels of the view's canvas, counted
// right and down from its top left corner: a Rect's (x, y) is the control's top left. Controls
// without a Rect follow one another in the automatic layout: down a column, or along a row between
// BeginRow and EndRow, which carries on below when the next control would pass the right edge.
//
// A control is known from pass to pass by its name, which is its object's name too: by default a
// button's or a field's caption, and a numbered kind for the rest ("Label 3"). Give a name where a
// caption changes, or the driver could not find it again.
class ImmediateUi {
 public:
  explicit ImmediateUi(ImmediateView& view);
  ~ImmediateUi();
  ImmediateUi(const ImmediateUi&) = delete;
  ImmediateUi& operator=(const ImmediateUi&) = delete;

  // Shared by every view.
  static ImmediateSkin& skin();

  // The colour and the letter size of the texts that follow, until the pass ends.
  Color color = Color::White();
  float fontSize = 24;

  void Label(const Rect& place, std::string_view text, std::string_view name = {});
  // As wide as the column, or as the text along a row, and as high as the wrapped text.
  void Label(std::string_view text, Vec2 size = {}, std::string_view name = {});
  void Box(const Rect& place, std::string_view text = {}, std::string_view name = {});
  void Box(std::string_view text, Vec2 size = {}, std::string_view name = {});
  // True in the pass after a tap.
  bool Button(const Rect& place, std::string_view caption, std::string_view name = {});
  bool Button(std::string_view caption, Vec2 size = {}, std::string_view name = {});
  // Gives the field's text: the caller's, or what was typed since. A text that the caller changes
  // replaces the typed one.
  std::string TextField(const Rect& place, std::string_view text, std::string_view name);
  std::string TextField(std::string_view text, Vec2 size, std::string_view name);
  // Leaves room in the automatic layout.
  void Space(float pixels);
  // From the automatic layout's next place down to the bottom of the canvas, or of the list.
  float remainingHeight() const;

  void BeginRow();
  void EndRow();
  // A list that a finger drags, showing its content from `scroll` (pixels right and down from the
  // content's top left). Gives the position to pass next time: the caller's, or where the finger
  // has taken it. Without a size it takes the column's width and the rest of the canvas' height.
  Vec2 BeginScrollList(Vec2 scroll, Vec2 size = {}, std::string_view name = {});
  void EndScrollList();

 private:
  friend class ImmediateView;
  struct Entry;
  struct Frame;
  struct Scope;

  void Begin();
  void End();
  void Clear();
  // The next place in the automatic layout for something of that size.
  Rect Flow(Vec2 size);
  Entry& Use(std::string_view kind, std::string_view name, const Rect& place);
  // Counts the place in its list, and says whether the list shows it.
  bool Culled(const Rect& place);
  Ref<::engine::Text> TextOf(Entry& entry, Color color, bool leftAligned);
  void Paint(Entry& entry, const Asset<Sprite>& sprite, Color color);
  float LineHeight() const;
  float TextHeight(std::string_view text, float width);

  Ref<ImmediateView> view_;
  std::map<std::string, std::unique_ptr<Entry>, std::less<>> entries_;
  std::vector<Frame> frames_;
  std::map<std::string, Scope, std::less<>> scopes_;
  // Measured heights of wrapped texts, by text, letter size and width.
  std::map<std::string, float, std::less<>> heights_;
  int pass_ = 0;
  TextBlock measure_;
};

}  // namespace engine
