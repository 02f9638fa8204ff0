/*
 * Gives each trainer window its shared frame: it sets the object name and window role, applies the
 * 1024 × 768 skinned frame, adds a 50-pixel title bar and places close and minimise buttons near
 * its right end. The lambdas capture copies of the hooks when they are set up, and an empty hook
 * makes its button do nothing.
 */
#include "TrainerHooks.h"

#include "FormPictures.h"
#include "SkinWindow.h"
#include "TLumBelka.h"
#include "TLumResButton.h"

namespace {

// Title-bar buttons are 18 × 34 at the top edge, with no caption; their look comes from the named
// glyph set.
TLumResButton* titleButton(QWidget* window, const char* name, int left, const QString& glyphs)
{
    auto* b = new TLumResButton(window);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(left, 0, 18, 34);
    b->setShowCaption(false);
    SetWindowButtonGlyphs(b, glyphs);
    return b;
}

} // namespace

TLumBelka* SetUpTrainerWindow(QWidget* window, const QString& formName, const TrainerHooks& hooks,
                              std::function<bool()> mayClose)
{
    window->setObjectName(formName);
    SetupSkinWindow(window, QSize(1024, 768));
    window->setWindowRole(formName);
    window->setFocusPolicy(Qt::StrongFocus);
    auto* belka = new TLumBelka(window);
    belka->setObjectName(QStringLiteral("Belka"));
    belka->setGeometry(0, 0, 1024, 50);
    TLumResButton* close = titleButton(window, "btnZamknij", 982, QStringLiteral("IMG_Close"));
    // The exit question is asked only if askExit is set and mayClose is either empty or returns
    // true.
    QObject::connect(close, &TLumResButton::clicked, window, [ask = hooks.askExit, mayClose] {
        if (ask && (!mayClose || mayClose()))
            ask();
    });
    TLumResButton* min = titleButton(window, "btnMinimalizuj", 948, QStringLiteral("IMG_Min"));
    QObject::connect(min, &TLumResButton::clicked, window, [minimize = hooks.minimize] {
        if (minimize)
            minimize();
    });
    return belka;
}
