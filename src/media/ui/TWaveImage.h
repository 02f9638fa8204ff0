#pragma once

#include "Failure.h"
#include "WaveColumns.h"
#include "WavePicture.h"

#include <QFont>
#include <QImage>
#include <QWidget>

#include <optional>

// An amplitude picture of a PCM wave file: the file reduced to one pair of
// extreme levels per column (WaveColumns), drawn blue over a silver grid, with
// the red averaged curve when Krzywa is set. Unloaded it shows the grid only;
// a file that cannot be used leaves the picture as it was.
class TWaveImage final : public QWidget {
    Q_OBJECT
public:
    explicit TWaveImage(QWidget* parent = nullptr);

    int Szer_Wykresu() const { return m_plot.columns; }
    void setSzer_Wykresu(int columns);
    int Szer_Belek() const { return m_plot.offset; }
    void setSzer_Belek(int offset);
    int YScale() const { return m_plot.yScale; }
    void setYScale(int percent);
    bool Krzywa() const { return m_plot.curve; }
    // Stores the value, clears the picture and draws it again, loaded or not.
    void setKrzywa(bool on);
    const QString& LoadingText() const { return m_loadingText; }
    void setLoadingText(const QString& text) { m_loadingText = text; }

    // Analyses and draws the file: the loading text is painted first, then
    // the file is reduced and the picture drawn. Returns why a file was not
    // used (the picture then stays as it was).
    Status LoadWav(const QString& path);

    bool loaded() const { return m_wave.has_value(); }
    const WaveColumns* wave() const { return m_wave ? &*m_wave : nullptr; }
    const QImage& picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    void redraw();
    void showLoadingText();

    WavePlot m_plot;
    QString m_loadingText;
    std::optional<WaveColumns> m_wave;
    QImage m_picture;
};
