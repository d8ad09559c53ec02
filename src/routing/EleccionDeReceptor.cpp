#include "routing/EleccionDeReceptor.h"

#include "app/Generales.h"
#include "app/Prompts.h"
#include "app/Sesion.h"
#include "controls/CmbClaveDescrip.h"
#include "db/ErrorBD.h"
#include "db/procedures/Controles.h"
#include "db/procedures/Turnos.h"
#include "platform/Controles.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr int AnchoClave = 3;

const QString SinTitular
    = QStringLiteral("Es posible que el área no tenga asignado ningun titular, por favor verifiquelo. :)");
const QString FuncionarioInexistente
    = QStringLiteral("Seleccione un funcionario existente en la lista de elementos, verifique. :)");

} // namespace

EleccionDeReceptor::EleccionDeReceptor(Sesion &sesion, QWidget *padre)
    : QGroupBox(QStringLiteral("Seleccione el área que dará seguimiento a éste asunto:"), padre)
    , m_sesion(sesion)
{
    setObjectName(QStringLiteral("FraDatosFuncionario"));
    creaControles();
    connect(OptPorFunc, &QRadioButton::clicked, this, &EleccionDeReceptor::cambiaModo);
    connect(OptPorArea, &QRadioButton::clicked, this, &EleccionDeReceptor::cambiaModo);
    connect(CmdFiltrar, &QPushButton::clicked, this, &EleccionDeReceptor::filtra);
    connect(CmbAreas, &QComboBox::currentIndexChanged, this, &EleccionDeReceptor::eligeArea);
    connect(CmbFuncionario, &CmbClaveDescrip::Click, this, &EleccionDeReceptor::eligeFuncionario);
    connect(CmbFuncionario, &CmbClaveDescrip::Validate, this, &EleccionDeReceptor::dejaFuncionario);
    cambiaModo();
}

void EleccionDeReceptor::creaControles()
{
    VELTA_CREA(OptPorFunc, QStringLiteral("Por func."), this);
    VELTA_CREA(OptPorArea, QStringLiteral("Por Area"), this);
    OptPorFunc->setChecked(true);
    VELTA_CREA(LblNomFunc, QStringLiteral("Escriba parte del nombre del funcionario a buscar..."), this);
    VELTA_CREA(TxtNombreFunc, this);
    LblNomFunc->setBuddy(TxtNombreFunc);
    VELTA_CREA(LblNomArea, QStringLiteral("Escriba parte del nombre del área a buscar..."), this);
    VELTA_CREA(TxtNombreArea, this);
    LblNomArea->setBuddy(TxtNombreArea);
    VELTA_CREA(CmdFiltrar, QStringLiteral("Filtrar"), this);
    CmdFiltrar->setAutoDefault(false);
    VELTA_CREA(LblCmbFuncionario, QStringLiteral("Turnar a:"), this);
    VELTA_CREA(CmbFuncionario, m_sesion, this);
    VELTA_CREA(LblCmbArea, QStringLiteral("Area:"), this);
    VELTA_CREA(CmbAreas, this);
    VELTA_CREA(LblNombreArea, QStringLiteral("Area:"), this);
    creaDato(LblArea, "LblArea", this);
    VELTA_CREA(LblEtiNombreFunc, QStringLiteral("Nombre:"), this);
    creaDato(LblNombreFuncionario, "LblNombreFuncionario", this);
    creaDato(LblCargo, "LblCargo", this);
    creaDato(LblDependencia, "LblDependencia", this);
    creaDato(LblDomicilio, "LblDomicilio", this);
    creaDato(LblTelefonos, "LblTelefonos", this);
    for (QLabel **clave : {&LblCveFunc, &LblCveCargo, &LblCveArea, &LblCveDependencia}) {
        *clave = new QLabel(this);
        (*clave)->hide();
    }
    LblCveFunc->setObjectName(QStringLiteral("LblCveFunc"));
    LblCveCargo->setObjectName(QStringLiteral("LblCveCargo"));
    LblCveArea->setObjectName(QStringLiteral("LblCveArea"));
    LblCveDependencia->setObjectName(QStringLiteral("LblCveDependencia"));

    auto *modo = new QHBoxLayout;
    modo->addWidget(OptPorFunc);
    modo->addWidget(OptPorArea);
    modo->addStretch();

    // The search prompt, box and combo of each mode share their rows; only one mode's are shown.
    auto *rejilla = new QGridLayout(this);
    rejilla->addLayout(modo, 0, 0, 1, 3);
    rejilla->addWidget(LblNomFunc, 1, 0, 1, 2);
    rejilla->addWidget(LblNomArea, 1, 0, 1, 2);
    rejilla->addWidget(TxtNombreFunc, 2, 0, 1, 2);
    rejilla->addWidget(TxtNombreArea, 2, 0, 1, 2);
    rejilla->addWidget(CmdFiltrar, 2, 2);
    rejilla->addWidget(LblCmbFuncionario, 3, 0);
    rejilla->addWidget(CmbFuncionario, 3, 1, 1, 2);
    rejilla->addWidget(LblCmbArea, 3, 0);
    rejilla->addWidget(CmbAreas, 3, 1, 1, 2);
    rejilla->addWidget(LblNombreArea, 4, 0);
    rejilla->addWidget(LblArea, 4, 1, 1, 2);
    rejilla->addWidget(LblEtiNombreFunc, 4, 0);
    rejilla->addWidget(LblNombreFuncionario, 4, 1, 1, 2);
    rejilla->addWidget(new QLabel(QStringLiteral("Cargo:"), this), 5, 0);
    rejilla->addWidget(LblCargo, 5, 1, 1, 2);
    rejilla->addWidget(new QLabel(QStringLiteral("Dependencia:"), this), 6, 0);
    rejilla->addWidget(LblDependencia, 6, 1, 1, 2);
    rejilla->addWidget(new QLabel(QStringLiteral("Domicilio:"), this), 7, 0);
    rejilla->addWidget(LblDomicilio, 7, 1, 1, 2);
    rejilla->addWidget(new QLabel(QStringLiteral("Teléfonos:"), this), 8, 0);
    rejilla->addWidget(LblTelefonos, 8, 1, 1, 2);
    rejilla->setColumnStretch(1, 1);
    rejilla->setRowStretch(9, 1);
}

void EleccionDeReceptor::carga()
{
    const ConsultaConValores consulta = consultaFuncionarios(m_sesion.conexion().dialecto());
    CmbFuncionario->LLenaCmbDescripClave(consulta.sql, consulta.valores);
    ConsultaAreas({});
}

bool EleccionDeReceptor::PorFuncionario() const
{
    return OptPorFunc->isChecked();
}

void EleccionDeReceptor::cambiaModo()
{
    const bool porFuncionario = PorFuncionario();
    for (QWidget *w : {static_cast<QWidget *>(LblNomFunc), static_cast<QWidget *>(TxtNombreFunc),
             static_cast<QWidget *>(LblCmbFuncionario), static_cast<QWidget *>(CmbFuncionario),
             static_cast<QWidget *>(LblNombreArea), static_cast<QWidget *>(LblArea)})
        w->setVisible(porFuncionario);
    for (QWidget *w : {static_cast<QWidget *>(LblNomArea), static_cast<QWidget *>(TxtNombreArea),
             static_cast<QWidget *>(LblCmbArea), static_cast<QWidget *>(CmbAreas),
             static_cast<QWidget *>(LblEtiNombreFunc), static_cast<QWidget *>(LblNombreFuncionario)})
        w->setVisible(!porFuncionario);
    if (porFuncionario)
        CmbAreas->setCurrentIndex(-1);
    else
        CmbFuncionario->setText({});
    limpiaEtiquetas();
}

void EleccionDeReceptor::limpiaEtiquetas()
{
    for (QLabel *l : {LblNombreFuncionario, LblArea, LblCargo, LblTelefonos, LblDependencia, LblDomicilio})
        l->clear();
}

void EleccionDeReceptor::LimpiaFuncionario()
{
    CmbFuncionario->setListIndex(-1);
    for (QLabel *l : {LblCargo, LblArea, LblDependencia, LblDomicilio, LblTelefonos})
        l->clear();
}

void EleccionDeReceptor::EligeFuncionario(const QString &clave)
{
    CmbFuncionario->EstableceElementoDerecha(clave, AnchoClave);
}

void EleccionDeReceptor::filtra()
{
    try {
        if (!PorFuncionario()) {
            ConsultaAreas(TxtNombreArea->text());
            return;
        }
        const ConsultaConValores consulta = consultaFuncionarios(m_sesion.conexion().dialecto(), TxtNombreFunc->text());
        CmbFuncionario->LLenaCmbDescripClave(consulta.sql, consulta.valores);
        if (CmbFuncionario->ListCount() == 0)
            MensajeInformativo(m_sesion.prompts(),
                QStringLiteral("No existen nombres que conicidan con la palabra o frase que proporcionó, verifique."));
    } catch (const ErrorBD &e) {
        MensajeError(m_sesion.prompts(),
            QStringLiteral("No fue posible consultar la lista.") + m_sesion.DobleSalto + e.numeroYTexto());
    }
}

void EleccionDeReceptor::ConsultaAreas(const QString &texto)
{
    const QList<AreaEnLista> areas = TKMSObtenerTodoDeArea(m_sesion.conexion(), texto);
    // Filling the list selects nothing: only the user's choice loads an area's head official.
    const QSignalBlocker quieto(CmbAreas);
    CmbAreas->clear();
    if (areas.isEmpty()) {
        CmbAreas->setCurrentIndex(-1);
        MensajeInformativo(m_sesion.prompts(),
            QStringLiteral("No existen áreas que conicidan con la palabra o frase que proporcionó, verifique."));
        return;
    }
    ClavesAreas.clear();
    for (const AreaEnLista &a : areas) {
        CmbAreas->addItem(a.Nombre);
        ClavesAreas.append(a.CveArea);
    }
    CmbAreas->setCurrentIndex(-1);
}

void EleccionDeReceptor::muestraDomicilio(const QString &domicilio, const QString &telefono)
{
    LblDomicilio->setText(domicilio);
    LblTelefonos->setText(telefono);
}

void EleccionDeReceptor::eligeArea(int indice)
{
    if (indice < 0 || indice >= ClavesAreas.size())
        return;
    const QString clave = ClavesAreas.at(indice);
    try {
        const auto titular = TKMSObtenerDatosDeTurnoXCveDeArea(m_sesion.conexion(), clave);
        if (!titular) {
            MensajeError(m_sesion.prompts(), SinTitular);
            return;
        }
        LblNombreFuncionario->setText(titular->NombreFunc);
        LblCveFunc->setText(titular->CveFuncionario);
        LblCargo->setText(titular->DescripCargo);
        LblCveCargo->setText(titular->CveCargo);
        LblArea->setText(titular->NombreArea);
        LblCveArea->setText(clave);
        LblDependencia->setText(titular->NombreDependencia);
        LblCveDependencia->setText(titular->CveDependencia);
        muestraDomicilio(titular->Domicilio, titular->Telefono);
    } catch (const ErrorBD &e) {
        MensajeError(m_sesion.prompts(), SinTitular + m_sesion.DobleSalto + e.numeroYTexto());
    }
}

std::optional<DatosDelFuncionario> EleccionDeReceptor::leeFuncionario(const QString &clave)
{
    try {
        auto f = TKMSDatosFuncionario(m_sesion.conexion(), {clave});
        if (!f)
            MensajeError(m_sesion.prompts(), FuncionarioInexistente);
        return f;
    } catch (const ErrorBD &e) {
        MensajeError(m_sesion.prompts(), FuncionarioInexistente + m_sesion.DobleSalto + e.numeroYTexto());
        return std::nullopt;
    }
}

void EleccionDeReceptor::guardaClaves(const QString &clave, const DatosDelFuncionario &f)
{
    LblCveFunc->setText(clave);
    LblCveCargo->setText(f.CveCargo);
    LblCveArea->setText(f.CveArea);
    LblCveDependencia->setText(f.CveDependencia);
}

void EleccionDeReceptor::eligeFuncionario()
{
    if (CmbFuncionario->ListIndex() < 0)
        return;
    const QString clave = CmbFuncionario->ClaveDerecha(AnchoClave);
    const auto f = leeFuncionario(clave);
    if (!f)
        return;
    guardaClaves(clave, *f);
    LblCargo->setText(f->DescripCargo);
    LblArea->setText(f->NombreArea);
    LblDependencia->setText(f->NombreDependencia);
    muestraDomicilio(f->Domicilio, f->Telefono);
}

void EleccionDeReceptor::dejaFuncionario(bool &cancelar)
{
    if (CmbFuncionario->Text().isEmpty())
        return;
    const QString clave = CmbFuncionario->ClaveDerecha(AnchoClave);
    const auto f = leeFuncionario(clave);
    if (!f) {
        cancelar = true;
        return;
    }
    const auto unidos = [](const QString &c, const QString &d) { return c + QLatin1Char(' ') + d; };
    LblCargo->setText(unidos(f->CveCargo, f->DescripCargo));
    LblArea->setText(unidos(f->CveArea, f->NombreArea));
    LblDependencia->setText(unidos(f->CveDependencia, f->NombreDependencia));
    muestraDomicilio(f->Domicilio, f->Telefono);
    // The official typed and left in the combo is the one shown, so it is the one the save routes to.
    guardaClaves(clave, *f);
}

EleccionDeReceptor::Eleccion EleccionDeReceptor::ReceptorElegido()
{
    Conexion &c = m_sesion.conexion();
    if (PorFuncionario()) {
        if (CmbFuncionario->Text().isEmpty())
            return {
                std::nullopt, QStringLiteral("Falta seleccionar el funcionario al que se le turnará el asunto. :(")};
        const QString clave = CmbFuncionario->ClaveDerecha(AnchoClave);
        const auto f = TKMSDatosFuncionario(c, {clave});
        if (!f)
            return {std::nullopt, FuncionarioInexistente};
        return {Receptor{clave, f->CveCargo, f->CveArea, f->CveDependencia}, {}};
    }
    const int indice = CmbAreas->currentIndex();
    if (indice < 0 || indice >= ClavesAreas.size())
        return {std::nullopt, QStringLiteral("Falta seleccionar el área al que se turnará el asunto. :(")};
    const QString area = ClavesAreas.at(indice);
    const auto titular = TKMSObtenerDatosDeTurnoXCveDeArea(c, area);
    if (!titular)
        return {std::nullopt, SinTitular};
    return {Receptor{titular->CveFuncionario, titular->CveCargo, area, titular->CveDependencia}, {}};
}
