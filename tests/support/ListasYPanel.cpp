/*
 * Works a check list and the matter panel through their widgets, with simulated mouse clicks, so
 * that the program's own handlers run as they do for a user. The panel's controls are found by
 * object name, so renaming one there breaks the lookup here.
 */
#include "support/ListasYPanel.h"

#include "controls/CmbClaveDescrip.h"
#include "controls/DatosCapturaInicial.h"
#include "support/SesionDePrueba.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <gtest/gtest.h>

void marcaEnLaLista(QListWidget *lista, int fila, bool marcada)
{
    ASSERT_TRUE(lista->isVisible() && lista->isEnabled()) << lista->objectName().toStdString() << " cannot be clicked";
    QListWidgetItem *entrada = lista->item(fila);
    ASSERT_NE(entrada, nullptr) << lista->objectName().toStdString() << " has no entry " << fila;
    const Qt::CheckState buscada = marcada ? Qt::Checked : Qt::Unchecked;
    if (entrada->checkState() == buscada)
        return;
    // Comes before the rectangle is asked for: that is relative to the viewport, and a click on a
    // row scrolled out of it would miss.
    lista->scrollToItem(entrada);
    // Where the item's delegate draws the check box: the left end of the entry's row.
    QStyleOptionViewItem opcion;
    opcion.initFrom(lista->viewport());
    opcion.rect = lista->visualItemRect(entrada);
    // Without this feature the style reserves no room for a check box and there would be no centre
    // to click.
    opcion.features = QStyleOptionViewItem::HasCheckIndicator;
    const QRect casilla = lista->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opcion, lista);
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, casilla.center());
    ASSERT_EQ(entrada->checkState(), buscada)
        << lista->objectName().toStdString() << " did not take the tick of " << entrada->text().toStdString();
}

void consultaEnElPanel(DatosCapturaInicial *panel, const QString &folio, const QString &anio)
{
    escribeEn(panel->findChild<QLineEdit *>(QStringLiteral("MskFolio")), folio);
    auto *anios = panel->findChild<CmbClaveDescrip *>(QStringLiteral("CmbAnio"));
    // The text is compared through the control, but typed into the combo box inside it.
    if (anios->Text() != anio)
        escribeEn(anios->findChild<QComboBox *>(), anio);
    QTest::mouseClick(panel->findChild<QPushButton *>(QStringLiteral("CmdRecuperaDatos")), Qt::LeftButton);
}
