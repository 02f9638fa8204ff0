// The floor of the start-up benchmark: the least a Qt widget program does
// before its first window is on the screen. It makes the application, shows
// one 1024 x 768 window with a line of text, and ends the moment that window
// has been drawn, as the program does with ORVANTA_EXIT_AT_LOGIN.

#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <cstdlib>

namespace {

class Window final : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::black);
        p.setPen(Qt::white);
        p.drawText(rect(), Qt::AlignCenter, QStringLiteral("Orvanta 6.0"));
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Window w;
    w.resize(1024, 768);
    w.show();
    QTimer::singleShot(0, [] {
        QCoreApplication::processEvents();
        std::_Exit(0);
    });
    return app.exec();
}
