#pragma once

#include "support/SesionDePrueba.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>
#include <utility>

// Drives one screen as a user would: clicks its named buttons, types into its named boxes, picks from its lists.
template <typename Pantalla> class Manejo {
public:
    // `argumentos` follow the session to the screen's constructor (a child catalog's parent key).
    template <typename... Argumentos>
    explicit Manejo(Sesion &sesion, Argumentos &&...argumentos)
        : forma(std::make_unique<Pantalla>(sesion, std::forward<Argumentos>(argumentos)...))
    {
        forma->show();
        QApplication::setActiveWindow(forma.get());
    }

    template <typename T = QWidget> T *hijo(const char *nombre) const
    {
        T *w = forma->template findChild<T *>(QLatin1String(nombre));
        EXPECT_TRUE(w) << nombre;
        return w;
    }
    QToolButton *boton(const char *nombre) const { return hijo<QToolButton>(nombre); }
    bool habilitado(const char *nombre) const
    {
        QToolButton *b = boton(nombre);
        return b && b->isVisible() && b->isEnabled();
    }
    void clic(const char *nombre)
    {
        QToolButton *b = boton(nombre);
        ASSERT_TRUE(b && b->isEnabled() && b->isVisible()) << nombre;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // Replaces a box's text by typing.
    void escribe(const char *caja, const QString &texto)
    {
        QLineEdit *c = hijo<QLineEdit>(caja);
        ASSERT_TRUE(c);
        escribeEn(c, texto);
    }
    // Picks the list's item that ends with `final` from the open list.
    void elige(const char *lista, const QString &final)
    {
        QComboBox *l = hijo<QComboBox>(lista);
        ASSERT_TRUE(l);
        for (int i = 0; i < l->count(); ++i)
            if (l->itemText(i).endsWith(final)) {
                eligeDeLaLista(l, i);
                return;
            }
        ADD_FAILURE() << lista << " has no item ending in " << final.toStdString();
    }
    QStringList elementos(const char *lista) const
    {
        QStringList r;
        if (QComboBox *l = hijo<QComboBox>(lista))
            for (int i = 0; i < l->count(); ++i)
                r << l->itemText(i);
        return r;
    }

    std::unique_ptr<Pantalla> forma;
};
