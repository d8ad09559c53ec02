#pragma once

#include <QPushButton>

// A push button whose caption wraps onto several lines under its picture, for captions longer than the
// button is wide. text() stays the caption as given.
class BotonConTextoAjustado : public QPushButton {
    Q_OBJECT
public:
    explicit BotonConTextoAjustado(const QString &texto, QWidget *padre = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *evento) override;

private:
    QRect rectanguloDelTexto() const;
};
