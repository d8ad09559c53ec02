/*
 * Keeps a child combo's list in step with the key picked in a parent combo. Click and Validate of
 * the parent lead to manejaPadre, which refills the children or writes the defaults; those of the
 * child only update the selection flag. m_clavePadreDeLaLista tells whose children are listed, and
 * m_rellenos lets estableceClaves see whether its own pick already caused a refill.
 */
#include "controls/ParDeCombos.h"

#include "app/Prompts.h"
#include "app/Sesion.h"
#include "controls/CmbClaveDescrip.h"
#include "db/ErrorBD.h"

#include <QGridLayout>
#include <QLabel>

ParDeCombos::ParDeCombos(Sesion &sesion, Descripcion descripcion, QWidget *parent)
    : QWidget(parent)
    , m_sesion(sesion)
    , m_d(std::move(descripcion))
{
    m_padre = new CmbClaveDescrip(sesion, this);
    m_padre->setObjectName(m_d.nombrePadre);
    m_hijo = new CmbClaveDescrip(sesion, this);
    m_hijo->setObjectName(m_d.nombreHijo);

    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *etiquetaPadre = new QLabel(m_d.etiquetaPadre, this);
    etiquetaPadre->setBuddy(m_padre);
    auto *etiquetaHijo = new QLabel(m_d.etiquetaHijo, this);
    etiquetaHijo->setBuddy(m_hijo);
    layout->addWidget(etiquetaPadre, 0, 0);
    layout->addWidget(m_padre, 0, 1);
    layout->addWidget(etiquetaHijo, 1, 0);
    layout->addWidget(m_hijo, 1, 1);
    layout->setColumnStretch(1, 1);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    // Leaving a combo is handled like picking in it. The Validate handlers ignore the cancel
    // argument, so they never hold the focus back.
    connect(m_padre, &CmbClaveDescrip::Click, this, &ParDeCombos::manejaPadre);
    connect(m_padre, &CmbClaveDescrip::Validate, this, [this](bool &) { manejaPadre(); });
    connect(m_hijo, &CmbClaveDescrip::Click, this, &ParDeCombos::manejaHijo);
    connect(m_hijo, &CmbClaveDescrip::Validate, this, [this](bool &) { manejaHijo(); });
}

void ParDeCombos::manejaPadre()
{
    const QString texto = m_padre->Text();
    if (!texto.isEmpty()) {
        // The same parent with a child already present keeps that child; with an empty child the
        // list is filled again.
        if (!m_hijo->Text().isEmpty() && texto == m_textoRecordado)
            return;
        rellenaHijos(m_padre->ClaveDerecha(m_d.anchoPadre));
    } else {
        m_padre->setText(m_d.defectoPadre);
        m_hijo->Clear();
        m_clavePadreDeLaLista.reset();
        m_hijo->setText(m_d.defectoHijo);
    }
    // Read back from the combo, since the empty branch has just written the default there. Leaving
    // the default untouched then matches and triggers no lookup.
    m_textoRecordado = m_padre->Text();
}

void ParDeCombos::manejaHijo()
{
    m_seleccion = !m_padre->Text().isEmpty() && !m_hijo->Text().isEmpty();
}

void ParDeCombos::rellenaHijos(const QString &clavePadre)
{
    // Counted before the query, so a failed refill counts as well and estableceClaves does not
    // repeat it with a second message.
    ++m_rellenos;
    m_hijo->Clear();
    m_clavePadreDeLaLista.reset();
    try {
        m_hijo->LLenaCmbDescripClave(m_d.sqlHijos, {clavePadre});
        m_clavePadreDeLaLista = clavePadre;
    } catch (const ErrorBD &e) {
        MensajeError(m_sesion.prompts(),
            QStringLiteral("No es posible obtener la lista de %1.%2%3")
                .arg(m_d.listaDeHijos, m_sesion.DobleSalto, e.numeroYTexto()));
    }
}

void ParDeCombos::llenaHijos(const QString &sql, const QString &clavePadre)
{
    // The key is cleared first and set only after success. If the query throws, the list counts as
    // no parent's, and the error goes to the caller instead of being reported as in rellenaHijos.
    m_hijo->Clear();
    m_clavePadreDeLaLista.reset();
    m_hijo->LLenaCmbDescripClave(sql, {clavePadre});
    m_clavePadreDeLaLista = clavePadre;
}

void ParDeCombos::limpia()
{
    m_padre->setText(QString());
    m_hijo->setText(QString());
}

void ParDeCombos::estableceClaves(const QString &clavePadre, const QString &claveHijo)
{
    const int rellenos = m_rellenos;
    m_padre->EstableceElementoDerecha(clavePadre, m_d.anchoPadre);
    // The pick refills the child list only when the selection changed; the list may still hold another
    // parent's children (or none, after the defaults), where the child would not be found.
    const bool padreElegido = m_padre->ListIndex() >= 0 && m_padre->ClaveDerecha(m_d.anchoPadre) == clavePadre;
    if (padreElegido && m_rellenos == rellenos && m_clavePadreDeLaLista != clavePadre) {
        rellenaHijos(clavePadre);
        // Remembering the text here keeps a later exit from the parent from refilling the list and
        // losing the child selected below.
        m_textoRecordado = m_padre->Text();
    }
    m_hijo->EstableceElementoDerecha(claveHijo, m_d.anchoHijo);
}
