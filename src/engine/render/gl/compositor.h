#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/gl/changed_tiles.h"
#include "engine/render/gl/edge_smoothing.h"
#include "engine/render/gl/kept_runs.h"
#include "engine/render/gl/painter.h"
#include "engine/render/gl/sun_shadows.h"
#include "engine/render/sky.h"

namespace engine::gl {

// Where a finished picture goes: a window's own buffer, or a surface that stands in for one.
struct Target {
  GLuint framebuffer = 0;
  int width = 0;
  int height = 0;
  // Where the picture lies in it, in its pixels. Around it, the target shows `surround`.
  Rect area;
  Color surround;
};

// Puts a picture together from the shadow maps, the cameras and the overlay. It lives as long as
// the context does.
class Compositor {
 public:
  Compositor();

  const std::string& deviceName() const { return deviceName_; }
  Painter& painter() { return painter_; }
  // The last picture before its edges are smoothed; none before the first.
  const Surface* picture() const {
    if (unshown_) return &*drawnLast_;
    return screen_ ? &*screen_ : nullptr;
  }
  // The same, to draw more into it after the fact. The next picture is then put together whole.
  const Surface* pictureToDrawOver();

  // Draws the shadow maps, the cameras and the overlay into a picture of that many pixels, and
  // smooths the edges of the world on the way into the target. A picture smaller than the
  // target's area is stretched over it.
  void DrawPicture(int width, int height, const Target& target);
  // Lets the next picture come without the sun's shadows, whose maps the picture after it draws.
  void Hurry() { hurried_ = true; }
  // Draws one camera's view into a surface of its own, outside the picture.
  void DrawApart(const Ref<Camera>& camera, const Surface& surface);
  // Unless one is named, each smoother is timed on a few whole pictures and the faster kept.
  void UseSmoother(std::optional<Smoother> smoother);
  // The one named, or else the one chosen; none until then.
  std::optional<Smoother> smoother() const {
    return namedSmoother_ ? namedSmoother_ : chosenSmoother_;
  }
  // Whether whole pictures are being timed both ways, and no smoother is chosen yet.
  bool choosingSmoother() const { return !smoother() && smootherTrials_ > 0; }
  // Shows the last picture drawn in the target it was drawn for, if it is not there yet. False if
  // it is. A picture whose view moves is shown in the target as the next one is drawn, so that its
  // smoothing overlaps the drawing of the next.
  bool ShowDrawn();
  // Whether a moving picture may wait for the next to be shown, as it may unless told otherwise.
  void OverlapPictures(bool on) { overlaps_ = on; }

 private:
  // One camera's part of the picture.
  struct Shot {
    DrawList list;
    Lighting lighting;
  };
  // The part of the depth's range that a camera of the screen draws in.
  struct DepthSlice {
    Vec2 range{0, 1};
    // Nearer than the cameras before it, in place of clearing the depth to lie over them.
    bool overBefore = false;
  };
  static std::vector<DepthSlice> DepthSlices(const std::vector<Shot>& shots);
  // Convex areas of the screen, each hidden wholly by a flat opaque mesh.
  using CoveredAreas = std::vector<std::vector<Vec2>>;
  // For each camera, what the cameras after it that lie over it hide.
  std::vector<CoveredAreas> CoveredLater(const std::vector<Shot>& shots,
                                         const std::vector<DepthSlice>& slices) const;

  Shot Gather(const Ref<Camera>& camera, float pixelScale) const;
  void UpdateShadows(const std::vector<Shot>& shots);
  Surface& Fit(std::optional<Surface>& surface, Vec2 size, bool depth = true) const;
  // How a camera's list is drawn into a surface.
  Pass PassOf(const Shot& shot, const Surface& surface) const;
  // Which items of a camera's list look the same while they are drawn from the same things, and
  // a fingerprint of those things.
  struct StillPart {
    std::vector<bool> still;
    size_t fingerprint = 0;
  };
  // None if the camera cannot keep its still items.
  std::optional<StillPart> StillPartOf(const Shot& shot, const Pass& pass);
  // With `still`, the screen's first camera draws through DrawKeepingStill. It leaves out what
  // lies wholly inside the convex areas that cameras after it cover.
  void DrawShot(const Shot& shot, const Surface& surface, const DepthSlice& slice,
                const StillPart* still = nullptr, const CoveredAreas& coveredLater = {});
  // Draws the screen's first camera, keeping its still items drawn while they stay as they are,
  // and of the others those `shown`.
  void DrawKeepingStill(const Shot& shot, const Pass& pass, const StillPart& part,
                        const std::vector<bool>& shown, const CoveredAreas& coveredLater);
  // Draws those items `shown` only where the overlay leaves the world to be seen and the cameras
  // after this one do not cover it.
  void DrawLeftShown(const Shot& shot, const Pass& pass, const std::vector<bool>& shown,
                     const CoveredAreas& coveredLater);
  std::vector<Rect> HolesIn(const CoveredAreas& covered, const Pass& pass) const;
  // Puts the kept still picture back on the screen before the moving items are drawn over it.
  // `drawn` when the screen holds the still picture already. Where they are then drawn only
  // where something changed, it gives the box of each that is not as it was, which lies wholly
  // there, to draw it in once.
  std::vector<std::vector<Rect>> RestoreStill(const Shot& shot, const Pass& pass,
                                              const std::vector<bool>& moving, bool drawn = false);
  // Where the first camera's moving items change the screen over the last picture: those that
  // are not as they were, now and then; and where those that are as they were reach. In a field,
  // all of them as they are now, with no boxes.
  struct WorldChanges {
    ChangedTiles changed;
    ChangedTiles steady;
    std::vector<std::vector<Rect>> boxes;
  };
  WorldChanges MarkWorld(const Shot& shot, const Pass& pass, const std::vector<bool>& moving);
  size_t Fingerprint(const Shot& shot, const Pass& pass, const std::vector<bool>& still) const;
  // How an item of a list over the first camera's picture was drawn; a new value for one that may
  // look different every time.
  size_t DrawnFingerprint(const DrawList& list, const DrawList::Item& item, const Pass& pass);
  void DrawScreen(const std::vector<Shot>& shots, const DrawList& overlay, const Target& target);
  // Draws a screen of flat panels over at most a camera's colour as it is; false for any other.
  bool DrawFlat(const std::vector<Shot>& shots, const DrawList& overlay, const Pass& interface,
                const Target& target);
  // Draws a flat screen into the screen over the last one, again only where it changed.
  void DrawFlatChanges(const DrawList& overlay, const Pass& interface, Color background);
  // What one item of the overlay drew: how it was drawn, and the squares that it reached.
  struct Drawn {
    size_t fingerprint = 0;
    std::vector<Rect> reach;
  };
  // A flat screen's items as they are drawn now, and where and from which one on they changed
  // since the last picture, if it `kept` that one.
  struct FlatChanges {
    std::vector<Drawn> now;
    // For each item, whether it is not as it was.
    std::vector<bool> differs;
    ChangedTiles changed;
    size_t first = 0;
    bool kept = false;
  };
  FlatChanges CompareFlat(const DrawList& overlay, const Pass& interface, Color background);
  // Of the squares that changed, those that an opaque item as it was hides, with nothing changed
  // over it there.
  ChangedTiles StillHidden(const DrawList& overlay, const Pass& interface,
                           const FlatChanges& changes) const;
  // How many of the items the underlay holds for this picture, making it first if it should.
  size_t UnderlayFor(const DrawList& overlay, const Pass& interface, Color background,
                     const FlatChanges& changes, bool partly);
  void ForgetFlat();
  // Of the overlay's items, the runs that pictures kept of them stand in for in this picture,
  // laid over the squares `where` (none for all of them), which are then the `layers_`: those kept
  // that still hold, and those made now that the last picture would have kept too, where keeping
  // them pays. They lie above `after` items; those `changed` are not as they were in the last
  // picture, and those `chosen` are to be drawn.
  void LayersFor(const DrawList& overlay, const Pass& interface, const std::vector<Drawn>& now,
                 const std::vector<bool>& changed, const std::vector<bool>& chosen,
                 const ChangedTiles* where, size_t after);
  struct Layer;
  // A picture of the run's items, of the screen's pixels inside the box.
  Layer DrawnLayer(const DrawList& overlay, const Pass& interface, const KeptRun& run,
                   const std::vector<Drawn>& now, const Rect& box);
  // Where a picture of the run would be laid over the squares `where`, in the screen's pixels.
  std::vector<Rect> LayingAreas(const KeptRun& run, const std::vector<Drawn>& now,
                                const ChangedTiles* where) const;
  ChangedTiles LayingTiles(const KeptRun& run, const std::vector<Drawn>& now,
                           const ChangedTiles* where) const;
  // Whether the kept picture holds as it is, or can be drawn again where its changed items reach,
  // which it then marks stale; false for one that must go.
  bool KeepsLayer(Layer& kept, const std::vector<Drawn>& now, size_t after) const;
  // Draws the kept pictures that are stale again in the squares where they are, once the screen
  // that still draws those squares as they are is drawn.
  void FreshenLayers(const DrawList& overlay, const Pass& interface);
  // Draws the chosen items, with the kept pictures laid over those under them in place of those
  // in them. Those under the first are drawn over `background` where there is one, as DrawOver
  // draws them.
  void DrawLaying(const DrawList& overlay, const Pass& pass, std::vector<bool> chosen,
                  const std::vector<Drawn>& now, const ChangedTiles* where,
                  std::optional<Color> background = std::nullopt);
  void ForgetLayers();
  // Has the device build the passes that a still view's pictures come to need, before they do.
  void PrepareStillPasses(const DrawList& overlay, const Pass& interface);
  // Marks what this picture changes over the kept one, and what opaque panels hide of it.
  void MarkChanges(const std::vector<Shot>& shots, const DrawList& overlay, const Pass& interface,
                   const std::vector<DepthSlice>& slices);
  void MarkOverlayChanges(const DrawList& overlay, const Pass& interface);
  // Clears the depth and the stencil for the overlay's items that meet them.
  void ClearOverlayDepth(const DrawList& overlay, const Rect& whole);
  // Where the overlay is drawn whole over the kept still picture alone, what lies under the first
  // of its items that changes where it can be seen is kept as a picture and copied in, in place of
  // those items, which are then left out of `chosen`.
  void DrawUnderlay(const DrawList& overlay, const Pass& pass, std::vector<bool>& chosen);
  // Whether the kept picture under the overlay's first items still shows them: each is as it was
  // then, or what changed lies wholly under those above it that are.
  bool UnderlayHolds(const DrawList& overlay, const Pass& pass, size_t first) const;
  // Smooths the screen into the target: wholly, or over the smoothed still picture only where this
  // picture changed it. False if the smoothing shader is broken.
  bool Smooth(const Target& target);
  // Where the still picture is kept: only what changed, into the last picture as it was shown.
  bool SmoothChanges(const Target& target);
  void CopyUnsmoothed(const Surface& from, const Surface& into, std::span<const Rect> areas);
  bool SmoothBothWays(const Target& target);
  // Smooths a picture of the screen's size, read back, into a surface of its size.
  void SmoothOnProcessor(const Surface& from, const Surface& into);
  // The same in two halves: reads the picture back and sets the processor's threads to smooth it,
  // the first bands while the rest are read; and then sends the bands as they are done.
  void BeginSmoothingWhole(const Surface& from);
  void SendWhole(const Surface& into);
  // The same for the screen, only inside those areas of it, which may overlap.
  void SmoothOnProcessor(const Surface& into, std::span<const Rect> areas);
  // Reads those parts of the screen back, with a pixel around them, and sets the processor's
  // threads to smooth them.
  void BeginSmoothingParts(std::span<const PixelArea> parts);
  // Sends the smoothed parts into a surface of the screen's size.
  void SendParts(const Surface& into, std::span<const PixelArea> parts);
  // The changed parts of the last picture kept still, which wait to be smoothed and shown while
  // the next picture is drawn: begun as it begins, and shown once it is drawn, or when asked.
  void BeginLate();
  void FinishLate();
  // Shows the picture drawn last in the target and keeps this one to show with the next, or, if
  // pictures may not overlap, shows this one. `lastShownHere` when the last picture, the kept
  // still one or one that moved, was shown in the target in this picture already. False if the
  // smoothing shader is broken.
  bool ShowLate(const Target& target, Smoother smoother, bool lastShownHere);
  // Where the device smooths, it smooths the last picture into the target before anything else.
  void ShowLastEarly(Vec2 size, const Target& target);
  // Whether the last picture waits to be shown in that target.
  bool ShowsLastIn(const Target& target) const;
  // A screen of the other's size to draw pictures into in turns with it while the view moves.
  Surface SecondScreen(const Surface& other);
  // Whether the second screen stays while pictures are shown as they are drawn: in a view that
  // keeps its still items, which turns now and then, as long as it fits the screen.
  bool KeepsSecondScreen() const;
  // Whether the last picture is a still one that was shown in that target as it is kept.
  bool ShowsKeptIn(const Target& target) const;
  // What the processor smooths a whole picture of that size into, before it is shown.
  const Surface& SmoothedWhole(Vec2 size);
  // Smooths a whole picture into the target.
  bool ShowNow(const Surface& picture, const Target& target, Smoother smoother);
  // The smoothing pass over a whole picture into the target. False if its shader is broken.
  bool SmoothOnDevice(const Surface& picture, const Target& target);
  // Copies a picture into the target's area, stretched if it must be.
  void Show(const Surface& picture, const Target& target);

  std::string deviceName_;
  Asset<Material> smoothEdges_;
  Painter painter_;
  SunShadows shadows_;
  // The field that the sun's maps and the kept still picture belong to.
  Ref<Environment> field_;
  bool hadField_ = false;
  Sky sky_;
  // Where the picture is drawn, and where it is smoothed to when it is stretched.
  std::optional<Surface> screen_;
  std::optional<Surface> smoothed_;
  // For image effects, which read what their camera has drawn.
  std::optional<Surface> scratch_;
  std::optional<DepthCopy> depth_;
  bool hurried_ = false;
  // The still items of the screen's first camera as they were last drawn, with their depth, and
  // what they were drawn from. A camera whose fingerprint changes keeps no picture.
  struct StillLayer {
    std::optional<Surface> picture;
    // The picture's surface while the view moves, to draw the next still picture into.
    std::optional<Surface> spare;
    size_t fingerprint = 0;
    // In the picture being drawn, by a camera that could keep its still items.
    bool used = false;
    // The screen holds the last picture as drawn, over the still picture.
    bool onScreen = false;
    // The last picture as it was shown, smoothed, if `shownValid`; what the cameras after the
    // first reached in it, and what the overlay drew.
    std::optional<Surface> shown;
    bool shownValid = false;
    ChangedTiles moving;
    std::vector<Drawn> overlay;
    // The first camera's moving items, in their order.
    std::vector<Drawn> world;
  };
  StillLayer still_;
  // What the last flat screen drew, which the screen holds as it was drawn.
  struct Flat {
    std::vector<Drawn> overlay;
    Color background;
    Vec2 size;
    // The first item that was not as it was in the picture before.
    size_t first = 0;
  };
  std::optional<Flat> flat_;
  // The flat screen's items up to the first that changed in the picture that kept them, as they
  // were drawn, with how each was drawn; none while it holds none.
  struct Underlay {
    Surface picture;
    Color background;
    std::vector<size_t> fingerprints;
  };
  std::optional<Underlay> underlay_;
  // A run of the overlay's items that stay as they were over an item that changes in every
  // picture, as they were drawn into a clear picture of their own: premultiplied colours, and in
  // its alpha how much they cover. Laid over the squares that changed, it stands in for drawing
  // them again there. It holds the pixels of `box` alone, where it is laid, and is kept while each
  // of its items is as it was then. One drawn in this picture is laid from the next on: a software
  // driver that read it now would first finish all the drawing queued before it.
  // Where an item of the run changes now and then, as a clock's text does once a second, the
  // picture is drawn again only in the squares `stale` that the item reached, then and now, once
  // the picture that shows the change is drawn; meanwhile the run is drawn there as it is.
  struct Layer {
    Surface picture;
    Rect box;
    KeptRun run;
    std::vector<size_t> fingerprints;
    // For each item of the run, the squares that it reached as it was drawn into the picture.
    std::vector<std::vector<Rect>> reaches;
    std::optional<ChangedTiles> stale;
    // Drawn again in part at the end of the last picture: one that changes again goes.
    bool freshened = false;
    bool drawnNow = true;
  };
  // In the order of their runs.
  std::vector<Layer> layers_;
  // The runs that the last picture would have kept pictures of: one is made once it would be kept
  // in two pictures running.
  std::vector<KeptRun> lastRuns_;
  Asset<Material> layOver_;
  bool stillPassesPrepared_ = false;
  // Whether this picture may smooth only what changed since the last one, over the kept still
  // picture, and where it changes the screen: the squares that the cameras after the first reach,
  // and those where the overlay is not as it was.
  bool mayKeepSmoothed_ = false;
  ChangedTiles moving_;
  // Whether each camera after the first clears the depth before it draws. One that lies over
  // those before it in a slice of the depth's range of its own does not: it meets their depth.
  bool laterCamerasClearDepth_ = true;
  ChangedTiles overlayChanged_;
  // All that this picture changes on the screen: the above, the first camera's moving items that
  // are not as they were, and what the cameras after the first reached in the last picture.
  ChangedTiles changed_;
  // Where the overlay's unchanged opaque panels hide the world wholly, and what changed elsewhere.
  ChangedTiles hidden_;
  ChangedTiles seen_;
  // Whether the cameras show the kept still picture alone, as in the last picture, and the first
  // of the overlay's items that changes where it can be seen.
  bool worldStill_ = false;
  size_t firstSeen_ = 0;
  // What lies under the overlay's first items that stayed as they were, with the world, and how
  // each of them was drawn; the first item that changed where it could be seen in the last picture.
  struct CameraUnderlay {
    Surface picture;
    std::vector<Drawn> items;
    // Its one colour, where every pixel has the same, as under a menu's opaque backdrop: the
    // driver's threads clear the screen to it far faster than this thread copies the picture.
    // Looked for once it is first used again, when reading it back waits for nothing.
    std::optional<uint32_t> flat;
    bool looked = false;
  };
  std::optional<CameraUnderlay> cameraUnderlay_;
  size_t lastFirstSeen_ = 0;
  // Where the overlay's opaque panels leave smoothing nothing to change, as no model over them
  // reaches; of what changed, what is copied as it is there, and what is smoothed.
  ChangedTiles masked_;
  ChangedTiles copied_;
  ChangedTiles smoothing_;
  // The overlay's items in this picture, and the first camera's moving ones.
  std::vector<Drawn> overlayNow_;
  std::vector<Drawn> worldNow_;
  // Where the overlay is drawn again over the last picture, in the screen's pixels; none when it is
  // drawn whole.
  std::optional<std::vector<Rect>> overlayWithin_;
  // Where the overlay's opaque bands leave the screen's world to be seen, in its pixels.
  Rect worldShown_;
  // Whether a camera's image effect reads the picture, also where the overlay hides it.
  bool effects_ = false;
  // Stands for a look that is never repeated.
  size_t unrepeatable_ = 0;
  // The target then shows the last picture smoothed, smoothed again where this one changed.
  bool partlySmoothed_ = false;
  std::optional<Smoother> namedSmoother_;
  // The least time that each smoother took on a whole picture, until one is chosen.
  std::array<double, 2> smootherTimes_{};
  int smootherTrials_ = 0;
  std::optional<Smoother> chosenSmoother_;
  // The processor's copies of the picture, before and after.
  std::vector<uint32_t> unsmoothed_;
  std::vector<uint32_t> smoothedPixels_;
  std::unique_ptr<EdgeSmoother> edgeSmoother_;
  // While the view moves, the picture is drawn in turns into the screen and this one, which share
  // their depth. Each is smoothed and shown while the next is drawn: the driver's threads fill the
  // new picture while this thread reads the last one back and the processor smooths it, or they
  // smooth the last one while this thread gathers the next.
  std::optional<Surface> drawnLast_;
  // `drawnLast_` holds a picture that the target has not shown yet, drawn for `drawnFor_`.
  bool unshown_ = false;
  Target drawnFor_;
  bool overlaps_ = true;
  // As it was when this picture began, and whether the device has smoothed it into the target.
  bool hadUnshown_ = false;
  // Whether the still layer kept the last picture as it was shown, in `keptFor_`, as this
  // picture began.
  bool keptShown_ = false;
  Target keptFor_;
  bool shownEarly_ = false;
  // Where the still picture is kept, the changed parts of the last one, smoothed and shown into the
  // picture shown before it while the next is drawn, when pictures may overlap. Where the view
  // moves and the processor smooths, the last picture whole, read back as the next is drawn.
  struct Late {
    std::vector<PixelArea> parts;
    // Copied as they are, where smoothing would change nothing.
    std::vector<Rect> copied;
    Target target;
    bool pending = false;
    // Read back, and being smoothed.
    bool begun = false;
    // The last picture of a moving view, in `drawnLast_`, in place of parts of a still one.
    bool whole = false;
  };
  Late late_;
};

}  // namespace engine::gl
