#pragma once

#include <QFrame>
#include <QString>

class QTimer;

// A one-line banner whose caption runs to the left without pause: on every tick the first character moves to
// the end. The text is drawn as it stands, blanks included, in a single-line border.
class TextoDesplazable : public QFrame {
    Q_OBJECT
public:
    explicit TextoDesplazable(QWidget *padre = nullptr);

    // Setting the caption starts it again from its first character.
    void setCaption(const QString &caption);
    const QString &Caption() const { return m_caption; }
    void setInterval(int ms);
    void setColorTexto(const QColor &color);
    // What the banner shows now.
    const QString &textoVisible() const { return m_visible; }

public Q_SLOTS:
    // One tick: the first character goes to the end.
    void desplaza();

protected:
    void paintEvent(QPaintEvent *evento) override;
    QSize sizeHint() const override;

private:
    QString m_caption;
    QString m_visible;
    QColor m_color;
    QTimer *m_timer;
};
