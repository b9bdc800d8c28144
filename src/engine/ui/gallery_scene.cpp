/*
 * Builds a demo scene in code: a camera, a canvas and one card, onto which the Build helpers place
 * widgets at fixed coordinates in reference units. Register() hands Build to the scene manager,
 * which runs it when the scene is made. Element creates a placed node, while Paint and Label add a
 * component to an existing one; the larger helpers combine these. The state shared across calls is
 * the function held by ExtraSection(): Build reads it once, so a game must set it before the scene
 * is built. After that, FitContent rescales the content and a listener recolours the page dots.
 */
#include "engine/ui/gallery_scene.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/image.h"
#include "engine/core/reset.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/page_snapper.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_extensions.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_node.h"
#include "engine/ui/vertical_layout.h"

namespace Engine::UI::Gallery {
namespace {

// The palette of the screens (warm pink, coin gold, deep plum, success green, failure red).
const Color kPrimary = Color::FromHex(0xE8508F);
const Color kPrimaryDark = Color::FromHex(0xB03070);
const Color kSecondary = Color::FromHex(0xFFC83D);
const Color kBackground = Color::FromHex(0x3B2A4A);
const Color kCard = Color::FromHex(0xFFF1E6);
const Color kSuccess = Color::FromHex(0x3CB371);
const Color kFailure = Color::FromHex(0xE5533D);
const Color kMuted = Color::FromHex(0xD9C8D6);
// Comes from the header so that the scene and whoever measures the fills share one value. Using it
// on another widget would break the header's promise that only the three measured fills have it.
const Color kFill = Color::FromHex(kFillColorHex);

// An element placed from its parent's top-left corner (y down), as layouts are sketched.
Node* Element(const std::string& _name, Node* _parent, Vector2 _topLeft, Vector2 _size) {
    Node* n = CreateUiNode(_name, _parent);
    RectTransform& rt = RectOf(*n);
    // Both anchors sit on the same corner, so the size delta is the element's actual size and does
    // not depend on the parent's.
    rt.SetAnchors({0, 1}, {0, 1});
    rt.SetPivot({0, 1});
    rt.SetSizeDelta(_size);
    // Sketches count y downwards but the canvas counts it upwards, hence the sign: a top-left of
    // {40, 340} becomes the anchored position {40, -340}.
    rt.SetAnchoredPosition({_topLeft.x, -_topLeft.y});
    return n;
}

// The image stays a tap target, the default for a graphic. Callers that paint mere decoration turn
// that off on the returned image.
Image* Paint(Node* _node, Color _color, float _radius = 0.0f) {
    Image* image = _node->AddComponent<Image>();
    image->SetColor(_color);
    image->SetCornerRadius(_radius);
    return image;
}

Text* Label(Node* _node, const std::string& _text, float _size, Color _color,
            Render::FontFace _face = Render::FontFace::Body) {
    Text* text = _node->AddComponent<Text>();
    text->SetText(_text);
    text->fontSize = _size;
    text->SetColor(_color);
    text->face = _face;
    return text;
}

Node* Caption(Node* _parent, const std::string& _text, Vector2 _topLeft, float _width) {
    Node* n = Element("Caption", _parent, _topLeft, {_width, 56});
    Label(n, _text, 40, kBackground);
    return n;
}

// A rounded button with a darker bottom edge, an optional icon and a label.
Button* MakeButton(Node* _parent, const std::string& _name, const std::string& _label,
                   Vector2 _topLeft, Vector2 _size, Color _face, Color _edge,
                   const std::string& _icon = "") {
    // The root holds the edge colour and the Button; the face is a child that covers all of it but
    // a strip at the bottom.
    Node* root = Element(_name, _parent, _topLeft, _size);
    Paint(root, _edge, 36);
    Node* face = CreateUiNode("Face", root);
    RectOf(*face).Stretch();
    // Lifts the face's lower edge by 14 units, which is the strip of edge colour left showing. A
    // button 160 high gets a face 146 high.
    RectOf(*face).SetOffsetMin({0, 14});
    Image* faceImage = Paint(face, _face, 36);
    // Keeps the face from taking taps ahead of the root's image, which is on the node that holds
    // the Button.
    faceImage->SetTapTarget(false);
    Node* label = CreateUiNode("Label", face);
    RectOf(*label).Stretch();
    if (!_icon.empty()) {
        Node* icon = CreateUiNode("Icon", face);
        RectOf(*icon).SetAnchors({0, 0}, {0, 1});
        RectOf(*icon).SetPivot({0, 0.5f});
        // The anchors span the face's height, so the width here is absolute and the height is
        // relative. For a button 160 high the icon is 120 wide and 146 - 24 = 122 high.
        RectOf(*icon).SetSizeDelta({_size.y - 40, -24});
        RectOf(*icon).SetAnchoredPosition({24, 0});
        Image* image = Paint(icon, Color::White());
        image->SetSprite(Render::Textures::LoadSprite(_icon));
        image->SetPreserveAspect(true);
        image->SetTapTarget(false);
        // Starts the label where the icon ends: 24 of margin plus a width of _size.y - 40 is
        // _size.y - 16, or 144 for a button 160 high. A change to the icon's margin or width must
        // be repeated here.
        RectExtensions::SetLeft(RectOf(*label), _size.y - 16);
    }
    Text* text = Label(label, _label, 72, Color::White(), Render::FontFace::Title);
    text->outline = 5;
    Button* button = root->AddComponent<Button>();
    // State tints go to the face alone, so the edge keeps its colour while the button is pressed.
    button->SetTargetGraphic(faceImage);
    return button;
}

std::shared_ptr<Render::Texture> MakeChecker() {
    // Qualified because a plain Image in this namespace is the widget, not the pixel buffer.
    Engine::Image pixels;
    pixels.width = pixels.height = 64;
    pixels.pixels.resize(64 * 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            // Squares are 8 pixels wide. Pixel (0, 0) gives 0 and is white; (8, 0) gives 1 and is
            // coloured; (8, 8) gives 2 and is white again.
            bool odd = ((x / 8) + (y / 8)) % 2 == 1;
            // Dividing by 63, the last row's index, makes the blend reach kPrimary exactly on that
            // row.
            Color c = Color::Lerp(kSecondary, kPrimary, y / 63.0f);
            pixels.At(x, y) = ToColor32(odd ? c : Color::White());
        }
    }
    Render::TextureOptions options;
    // Smoothing would blur the edges of the squares when the 64 pixels are enlarged.
    options.linear = false;
    options.name = "gallery checker";
    return Render::Texture::FromImage(pixels, options);
}

void BuildFills(Node* _card) {
    struct Fill {
        const char* name;
        Image::FillMethod method;
        float amount;
        float radius;
        Color color;
        const char* caption;
    };
    // The first three take their names and amounts from the header, so the scene cannot drift from
    // what is measured there. The fourth uses kPrimary because kFill is reserved for those three.
    // The loop below counts to 4 and must follow the table's length.
    const Fill fills[] = {
        {kFillHorizontal, Image::FillMethod::Horizontal, kFillHorizontalAmount, 0, kFill, "25 %"},
        {kFillVertical, Image::FillMethod::Vertical, kFillVerticalAmount, 0, kFill, "50 %"},
        {kFillRadial, Image::FillMethod::Radial360, kFillRadialAmount, 0, kFill, "75 %"},
        {"FillRounded", Image::FillMethod::Radial360, 0.4f, 48, kPrimary, "rounded"},
    };
    for (int i = 0; i < 4; ++i) {
        // Columns start at 40, 276, 512 and 748: 200 wide with gaps of 36.
        Vector2 at{40.0f + i * 236.0f, 40};
        // A muted copy of the full shape lies behind the fill, so the part that is not filled
        // stays visible.
        Node* back = Element(std::string(fills[i].name) + "Back", _card, at, {200, 200});
        Paint(back, kMuted, fills[i].radius)->SetTapTarget(false);
        Node* n = Element(fills[i].name, _card, at, {200, 200});
        Image* image = Paint(n, fills[i].color, fills[i].radius);
        image->SetFillMethod(fills[i].method);
        image->SetFillAmount(fills[i].amount);
        image->SetTapTarget(false);
        Caption(_card, fills[i].caption, {at.x, at.y + 210}, 200);
    }
}

void BuildButtons(Node* _card) {
    MakeButton(_card, "PlayButton", "Play", {40, 340}, {440, 160}, kPrimary, kPrimaryDark,
               "art/demo/scissors.png");
    // The button's own flag stays true; it is the group around it that makes IsInteractable()
    // false. The group also halves the opacity of what it contains. Positions inside it count from
    // its own corner, so the button sits at {0, 0}.
    Node* lockedGroup = Element("LockedGroup", _card, {504, 340}, {440, 160});
    lockedGroup->AddComponent<CanvasGroup>()->SetInteractable(false);
    lockedGroup->GetComponent<CanvasGroup>()->SetAlpha(0.5f);
    MakeButton(lockedGroup, "LockedButton", "Locked", {0, 0}, {440, 160}, kSuccess,
               Color::FromHex(0x2A8A55));
}

void BuildToggleAndText(Node* _card) {
    Node* box = Element("SoundToggle", _card, {40, 540}, {110, 110});
    Paint(box, kBackground, 24);
    Node* inner = CreateUiNode("Inner", box);
    // The margins nest the three squares: the box is 110 wide, the inner one 90 and the mark 58.
    // The two inner ones take no taps, leaving them to the box, which holds the toggle.
    RectOf(*inner).Stretch(10);
    Paint(inner, Color::White(), 16)->SetTapTarget(false);
    Node* mark = CreateUiNode("Mark", box);
    RectOf(*mark).Stretch(26);
    Paint(mark, kSuccess, 10)->SetTapTarget(false);
    Toggle* toggle = box->AddComponent<Toggle>();
    toggle->SetMark(mark);
    toggle->SetIsOn(true, false);
    Node* label = Element("SoundLabel", _card, {170, 540}, {220, 110});
    Text* t = Label(label, "Sound", 56, kBackground);
    t->alignment = Render::TextAlign::Left;

    Node* rich = Element("RichText", _card, {400, 530}, {544, 130});
    // The tags repeat the values of kPrimary and kSuccess as text, so a change to the palette must
    // be made here too.
    Text* r = Label(rich, "Earn <color=#E8508F>50 coins</color> and <color=#3CB371>3 likes</color>",
                    48, kBackground);
    r->alignment = Render::TextAlign::Left;
}

void BuildGridAndList(Node* _card) {
    // No column count is set, so the grid derives it from the width: 3 * 140 + 2 * 20 = 460 fits
    // three columns exactly. Six cells then make two rows, 2 * 140 + 20 = 300 high. A narrower
    // grid would drop to two columns and overflow its height.
    Node* grid = Element("Grid", _card, {40, 700}, {460, 300});
    GridLayout* layout = grid->AddComponent<GridLayout>();
    layout->cellSize = {140, 140};
    layout->spacing = {20, 20};
    const Color cells[] = {kPrimary, kSecondary, kSuccess, kFailure, kBackground, kMuted};
    for (int i = 0; i < 6; ++i) {
        Node* cell = CreateUiNode("Cell" + std::to_string(i), grid);
        Paint(cell, cells[i], 28);
        Node* number = CreateUiNode("Number", cell);
        RectOf(*number).Stretch();
        Text* t = Label(number, std::to_string(i + 1), 64, Color::White(), Render::FontFace::Title);
        t->outline = 4;
    }

    Node* list = Element("List", _card, {524, 700}, {420, 300});
    VerticalLayout* vertical = list->AddComponent<VerticalLayout>();
    vertical->spacing = 16;
    for (const char* name : {"Settings", "Shop", "Credits"}) {
        Node* row = CreateUiNode(name, list);
        // Three rows of 88 with two gaps of 16 take 296 of the list's 300 units. The corner radius
        // of 44 is half the row's height, which makes the ends round.
        RectOf(*row).SetSizeDelta({0, 88});
        Paint(row, kBackground, 44);
        Node* text = CreateUiNode("Label", row);
        RectOf(*text).Stretch();
        Label(text, name, 48, Color::White());
    }
}

void BuildRawImage(Node* _card) {
    Node* n = Element("RawImage", _card, {40, 1030}, {200, 200});
    RawImage* raw = n->AddComponent<RawImage>();
    raw->SetTexture(MakeChecker());
    // Half the width shows 32 pixels across 200 units while the height shows all 64, so a square
    // of the checker appears 50 wide and 25 high.
    raw->SetUvRect({0.0f, 0.0f, 0.5f, 1.0f});  // the left half, stretched
    Caption(_card, "raw image", {40, 1240}, 200);
}

void BuildPages(Node* _card) {
    Node* row = Element("Pages", _card, {264, 1030}, {680, 300});
    // Remains a tap target, unlike the panels on the pages, so that a drag starting on a panel can
    // land on the row that holds the snapper.
    Paint(row, kMuted, 32);
    PageSnapper* snapper = row->AddComponent<PageSnapper>();
    const Color colors[] = {kPrimary, kSecondary, kSuccess};
    for (int i = 0; i < 3; ++i) {
        // Gets no size here: the snapper arranges its active children, one viewport wide each.
        Node* page = CreateUiNode("Page" + std::to_string(i + 1), row);
        Node* panel = CreateUiNode("Panel", page);
        RectOf(*panel).Stretch(24);
        Paint(panel, colors[i], 32)->SetTapTarget(false);
        Node* title = CreateUiNode("Title", panel);
        RectOf(*title).Stretch();
        Text* t = Label(title, "Page " + std::to_string(i + 1), 96, Color::White(),
                        Render::FontFace::Title);
        t->outline = 6;
        if (i == 2) {
            // The last page shows a wrapped paragraph under its title.
            RectExtensions::SetBottom(RectOf(*title), 130);
            Node* body = CreateUiNode("Body", panel);
            RectOf(*body).Stretch(24);
            // The panel is 300 - 2 * 24 = 252 high. The title keeps the upper 122 units, and the
            // body runs from 110 to 228 below the panel's top.
            RectExtensions::SetTop(RectOf(*body), 110);
            Label(body, "Drag or swipe the pages; they snap to the nearest one.", 40, kBackground);
        }
    }
    // One dot per page, lit for the page shown.
    Node* dots = Element("Dots", _card, {264, 1346}, {680, 40});
    std::vector<Ref<Image>> dotImages;
    for (int i = 0; i < 3; ++i) {
        Node* dot = Element("Dot" + std::to_string(i), dots, {280.0f + i * 48.0f, 4}, {32, 32});
        // The snapper starts on page 0 and reports only changes, so the first dot has to be lit
        // here.
        Image* image = Paint(dot, i == 0 ? kPrimary : kMuted, 16);
        image->SetTapTarget(false);
        dotImages.push_back(Ref<Image>(image));
    }
    // The list is captured by value because it is local to this function and the listener outlives
    // it. It holds Refs, checked at each use, since a dot may be destroyed before the event is
    // raised.
    snapper->onPageChanged.AddListener([dotImages](int _page) {
        for (size_t i = 0; i < dotImages.size(); ++i) {
            if (Image* d = dotImages[i].Get()) {
                d->SetColor(static_cast<int>(i) == _page ? kPrimary : kMuted);
            }
        }
    });
}

// Holds the game's row builder in a static created on first use. That first call also registers,
// once, the reset that empties it. The reset calls this function again only when it runs; doing so
// while the statics are still being initialised would re-enter their initialisation.
std::function<void(Node*)>& ExtraSection() {
    static std::function<void(Node*)> build;
    static const bool registered = [] {
        RegisterReset("Engine.UI.Gallery", [] { ExtraSection() = nullptr; });
        return true;
    }();
    (void)registered;
    return build;
}

// The reference-sized content, shrunk to fit a canvas shorter than the reference (3:4 tablets)
// and never grown; checked every frame, as a window can be resized.
class FitContent : public Component {
  public:
    uint8_t Steps() const override { return kStepLateFrame; }

  protected:
    void OnLateFrame() override {
        Node* parent = GetNode().Parent();
        RectTransform* room = parent ? parent->GetComponent<RectTransform>() : nullptr;
        // Without a parent rectangle there is nothing to fit, and the node keeps its scale.
        if (!room)
            return;
        const Vector2 size = room->Size();
        // A canvas without a size yet would give a scale of 0 and collapse the content.
        if (size.x <= 0.0f || size.y <= 0.0f)
            return;
        // A 3:4 portrait screen gives a canvas of 1080 x 1440, so the scale is min(1, 1, 0.75) =
        // 0.75. On a landscape screen the height matches the reference and the width exceeds it,
        // so the limit of 1 applies.
        const float scale = std::min({1.0f, size.x / Canvas::kReferenceResolution.x,
                                      size.y / Canvas::kReferenceResolution.y});
        GetNode().SetLocalScale({scale, scale});
    }
};

void Build(Scene&) {
    // The frame is cleared with the main camera's background.
    Node* cameraNode = Node::Create("Main Camera");
    auto* camera = cameraNode->AddComponent<Render::Camera>();
    camera->backgroundColor = kBackground;

    Node* canvasNode = Node::Create("Canvas");
    canvasNode->AddComponent<Canvas>();
    Node* background = CreateUiNode("Background", canvasNode);
    RectOf(*background).Stretch();
    Paint(background, kBackground)->SetTapTarget(false);

    // The content keeps the reference width, centred on wider screens.
    Node* content = CreateUiNode("Content", canvasNode);
    // Anchor and pivot are both at the top centre, so when FitContent shrinks the content it stays
    // centred and against the top edge.
    RectOf(*content).SetAnchors({0.5f, 1}, {0.5f, 1});
    RectOf(*content).SetPivot({0.5f, 1});
    RectOf(*content).SetSizeDelta(Canvas::kReferenceResolution);
    content->AddComponent<FitContent>();

    // A row of the game's own makes room for itself: the card starts higher and grows.
    const std::function<void(Node*)>& extra = ExtraSection();
    const float titleTop = extra ? 140.0f : 150.0f;
    const float cardTop = extra ? 290.0f : 340.0f;
    // The card ends at 290 + 1582 = 1872 with the extra row and at 340 + 1440 = 1780 without it,
    // both inside the reference height of 1920.
    const float cardHeight = extra ? 1582.0f : 1440.0f;
    Node* title = Element("Title", content, {48, titleTop}, {984, extra ? 150.0f : 160.0f});
    Text* t = Label(title, "Widget gallery", 110, kSecondary, Render::FontFace::Title);
    t->outline = 8;

    Node* card = Element("Card", content, {48, cardTop}, {984, cardHeight});
    Paint(card, kCard, 48)->SetTapTarget(false);
    BuildFills(card);
    BuildButtons(card);
    BuildToggleAndText(card);
    BuildGridAndList(card);
    BuildRawImage(card);
    BuildPages(card);
    // The slot begins 14 units below the dots, which end at 1386, and ends at 1550, inside the
    // card's 1582. Its width of 904 leaves 40 on either side.
    if (extra)
        extra(Element("GameSection", card, {40, 1400}, {kExtraSlotWidth, kExtraSlotHeight}));
}

}  // namespace

// Replaces any earlier builder; an empty function removes the row. A gallery that is already built
// does not change, as the builder is read only in Build.
void SetExtraSection(std::function<void(Node* _slot)> _build) {
    ExtraSection() = std::move(_build);
}

// May be called repeatedly: a name that is already registered is left as it is.
void Register() {
    if (!SceneManager::IsRegistered(kSceneName))
        SceneManager::Register(kSceneName, Build);
}

}  // namespace Engine::UI::Gallery
