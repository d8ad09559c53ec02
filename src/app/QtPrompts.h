/*
 * Declares the Prompts implementation that shows Qt dialogs; each override blocks until the user
 * answers, and all of them take their parent widget from padre().
 */
#pragma once

#include "app/Prompts.h"

class QWidget;

// The prompts shown with Qt's standard dialogs, over the active window.
class QtPrompts : public Prompts {
public:
    explicit QtPrompts(QWidget *padre = nullptr)
        : m_padre(padre)
    {
    }

    void mensaje(const QString &texto, const QString &titulo, Icono icono) override;
    Respuesta pregunta(
        const QString &texto, const QString &titulo, Icono icono, Botones botones, Respuesta porOmision) override;
    std::optional<QString> entrada(const QString &texto, const QString &titulo, const QString &valor) override;
    QString abrirArchivo(const QString &titulo, const QString &carpeta, const QString &filtro) override;
    QString guardarArchivo(const QString &titulo, const QString &ruta, const QString &filtro) override;
    QString elegirCarpeta(const QString &titulo, const QString &carpeta) override;
    bool elegirImpresora(QPrinter &impresora, int paginas) override;

private:
    QWidget *padre() const;
    // Used only when no window of the program is active; not owned, and may be null.
    QWidget *m_padre;
};
