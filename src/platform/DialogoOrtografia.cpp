/*
 * Leads the user through the unknown words of a text, one at a time. The constructor builds the
 * widgets and moves m_revision to its first word; from then on each answer goes through cambia()
 * or omite(), which pass it to m_revision and call muestraPalabra() for the next word, or to
 * accept the dialog when none is left. The position and the corrected text live in m_revision
 * alone, and the widgets are refilled from it for each word.
 */
#include "platform/DialogoOrtografia.h"

#include "platform/Controles.h"
#include "platform/DiccionarioOrtografico.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

// The dictionary is kept by reference, so it has to outlive the dialog.
DialogoOrtografia::DialogoOrtografia(const QString &texto, DiccionarioOrtografico &diccionario, QWidget *padre)
    : QDialog(padre)
    , m_diccionario(diccionario)
    , m_revision(texto, diccionario)
{
    setObjectName(QStringLiteral("DialogoOrtografia"));
    setWindowTitle(QStringLiteral("Ortografía"));
    creaControles();
    // With no unknown word the boxes stay empty and the dialog does not close itself here; the
    // caller learns it from terminada().
    if (m_revision.avanza())
        muestraPalabra();
}

void DialogoOrtografia::creaControles()
{
    VELTA_CREA(LblNoEsta, QStringLiteral("No está en el diccionario:"), this);
    VELTA_CREA(TxtOracion, this);
    TxtOracion->setReadOnly(true);
    TxtOracion->setFocusPolicy(Qt::NoFocus);
    // Room for four lines; a longer sentence scrolls, which is why muestraPalabra() brings the
    // word into view.
    TxtOracion->setFixedHeight(TxtOracion->fontMetrics().lineSpacing() * 4 + 12);
    VELTA_CREA(LblCambiarA, QStringLiteral("Ca&mbiar a:"), this);
    VELTA_CREA(TxtCambiarA, this);
    LblCambiarA->setBuddy(TxtCambiarA);
    VELTA_CREA(LblSugerencias, QStringLiteral("&Sugerencias:"), this);
    VELTA_CREA(LstSugerencias, this);
    LblSugerencias->setBuddy(LstSugerencias);

    VELTA_CREA(CmdOmitir, QStringLiteral("&Omitir"), this);
    VELTA_CREA(CmdOmitirTodas, QStringLiteral("Omitir &todas"), this);
    VELTA_CREA(CmdCambiar, QStringLiteral("&Cambiar"), this);
    VELTA_CREA(CmdCambiarTodas, QStringLiteral("Cambiar to&das"), this);
    VELTA_CREA(CmdCancelar, QStringLiteral("Cancelar"), this);
    // Enter in the replacement box changes the word.
    CmdCambiar->setDefault(true);

    auto *omitir = new QVBoxLayout;
    omitir->addWidget(CmdOmitir);
    omitir->addWidget(CmdOmitirTodas);
    omitir->addStretch();
    auto *cambiar = new QVBoxLayout;
    cambiar->addWidget(CmdCambiar);
    cambiar->addWidget(CmdCambiarTodas);
    cambiar->addStretch();
    cambiar->addWidget(CmdCancelar);

    auto *rejilla = new QGridLayout(this);
    rejilla->addWidget(LblNoEsta, 0, 0);
    rejilla->addWidget(TxtOracion, 1, 0);
    rejilla->addLayout(omitir, 1, 1);
    rejilla->addWidget(LblCambiarA, 2, 0);
    rejilla->addWidget(TxtCambiarA, 3, 0);
    rejilla->addWidget(LblSugerencias, 4, 0);
    rejilla->addWidget(LstSugerencias, 5, 0);
    // Spans rows 3 to 5, beside the replacement box and the suggestions.
    rejilla->addLayout(cambiar, 3, 1, 3, 1);
    rejilla->setColumnStretch(0, 1);
    resize(520, 340);

    // The omit buttons were created before the change buttons, so without this chain Tab would
    // reach them first.
    setTabOrder(TxtCambiarA, LstSugerencias);
    setTabOrder(LstSugerencias, CmdCambiar);
    setTabOrder(CmdCambiar, CmdCambiarTodas);
    setTabOrder(CmdCambiarTodas, CmdOmitir);
    setTabOrder(CmdOmitir, CmdOmitirTodas);
    setTabOrder(CmdOmitirTodas, CmdCancelar);

    // The item is null when the list is cleared, and the "(Sin sugerencias)" row is not
    // selectable; neither may overwrite the replacement.
    connect(LstSugerencias, &QListWidget::currentItemChanged, this, [this](QListWidgetItem *item) {
        if (item && (item->flags() & Qt::ItemIsSelectable))
            TxtCambiarA->setText(item->text());
    });
    connect(LstSugerencias, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
        if (item->flags() & Qt::ItemIsSelectable) {
            // Copied again because the box may have been edited since this row became current.
            TxtCambiarA->setText(item->text());
            cambia(false);
        }
    });
    // An empty replacement would delete the word; the clerk edits the text for that.
    connect(TxtCambiarA, &QLineEdit::textChanged, this, [this](const QString &texto) {
        // setText() fires this signal too, so the buttons follow the suggestions as well as the
        // typing.
        CmdCambiar->setEnabled(!texto.isEmpty());
        CmdCambiarTodas->setEnabled(!texto.isEmpty());
    });
    connect(CmdOmitir, &QPushButton::clicked, this, [this] { omite(false); });
    connect(CmdOmitirTodas, &QPushButton::clicked, this, [this] { omite(true); });
    connect(CmdCambiar, &QPushButton::clicked, this, [this] { cambia(false); });
    connect(CmdCambiarTodas, &QPushButton::clicked, this, [this] { cambia(true); });
    connect(CmdCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void DialogoOrtografia::muestraPalabra()
{
    // Comes first because everything below needs a current word.
    if (m_revision.terminada()) {
        accept();
        return;
    }
    // Read again for each word, since an earlier replacement can shift the positions; both
    // stretches below refer to this same text.
    const QString texto = m_revision.texto();
    const Tramo palabra = m_revision.actual();
    const Tramo oracion = oracionDe(texto, palabra);

    // A fresh document: the box's own current format would carry the last highlight over.
    TxtOracion->document()->setPlainText(texto.mid(oracion.inicio, oracion.largo));
    QTextCursor cursor(TxtOracion->document());
    // The box holds only the sentence, so positions are taken from its start: a sentence at 40
    // with a word from 52 to 57 selects 12 to 17.
    cursor.setPosition(static_cast<int>(palabra.inicio - oracion.inicio));
    cursor.setPosition(static_cast<int>(palabra.fin() - oracion.inicio), QTextCursor::KeepAnchor);
    QTextCharFormat resalte;
    resalte.setForeground(QColor(192, 0, 0));
    resalte.setFontWeight(QFont::Bold);
    cursor.mergeCharFormat(resalte);
    // Dropping the selection keeps its colours from covering the red, and leaves the cursor at the
    // word's end for ensureCursorVisible() to scroll to.
    cursor.clearSelection();
    TxtOracion->setTextCursor(cursor);
    TxtOracion->ensureCursorVisible();

    const QStringList sugerencias = m_diccionario.sugerencias(m_revision.palabra());
    LstSugerencias->clear();
    LstSugerencias->addItems(sugerencias);
    if (sugerencias.isEmpty()) {
        // With nothing to suggest, the word itself goes into the box as a starting point for the
        // correction.
        auto *ninguna = new QListWidgetItem(QStringLiteral("(Sin sugerencias)"), LstSugerencias);
        ninguna->setFlags(Qt::NoItemFlags);
        TxtCambiarA->setText(m_revision.palabra());
    } else {
        LstSugerencias->setCurrentRow(0);
        TxtCambiarA->setText(sugerencias.first());
    }
    // Selected whole, so that typing replaces the proposal at once.
    TxtCambiarA->selectAll();
    TxtCambiarA->setFocus();
}

void DialogoOrtografia::cambia(bool todas)
{
    const QString nueva = TxtCambiarA->text();
    // The buttons are already disabled for an empty text; this check also covers calls that do not
    // come from them.
    if (nueva.isEmpty())
        return;
    if (todas)
        m_revision.cambiaTodas(nueva);
    else
        m_revision.cambia(nueva);
    muestraPalabra();
}

void DialogoOrtografia::omite(bool todas)
{
    if (todas)
        m_revision.omiteTodas();
    else
        m_revision.omite();
    muestraPalabra();
}
