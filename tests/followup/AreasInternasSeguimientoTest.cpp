#include "followup/PantallaDeSeguimiento.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace {

// An area that follows its matters up through internal areas; user "prueba" of internal area "001" holds
// 00001 together with internal area "002".
class AreasInternas : public PantallaDeSeguimiento {
protected:
    void SetUp() override
    {
        PantallaDeSeguimiento::SetUp();
        if (IsSkipped())
            return;
        sesion().AreaHabilitada = true;
        sesion().CveAreaInt = QStringLiteral("001");
        c().ejecuta(QStringLiteral("UPDATE Usuarios SET CveAreaInt = '001' WHERE CveUsuario = 'prueba'"));
        c().ejecuta(QStringLiteral("INSERT INTO AreasInternas (CveArea, CveAreaInt, Nombre, NomResponsable) VALUES "
                                   "('001', '002', 'ARCHIVO', '')"));
        turnado(QStringLiteral("00001"), {{QStringLiteral("Antecedentes"), QStringLiteral("OFICIO PREVIO")}},
            {QStringLiteral("001"), QStringLiteral("002")});
        abre();
        carga(QStringLiteral("00001"));
    }

    // Shows the complement under the overlay, as "..." does.
    void abreComplemento()
    {
        eligePestania(pestanias(), FrmSeguimientoAsunto::SeguimientoAreaInt);
        clic("CmdMostrarSeguiAreasInt");
    }
    bool guardarHabilitado() { return hijo<Botones::CmdGuardar>("CmdGuardar")->Enabled(); }
    void guarda() { QTest::mouseClick(hijo<Botones::CmdGuardar>("CmdGuardar")->boton(), Qt::LeftButton); }
    QString mensaje() { return hijo<QLabel>("LblMensajeAUsuario")->text(); }
    QString deArea(const char *interna, const char *campo)
    {
        return c()
            .valor(
                QStringLiteral("SELECT %1 FROM SeguimientoAreaInterna WHERE CveAreaInt = ?").arg(QLatin1String(campo)),
                {QString::fromLatin1(interna)})
            .toString();
    }
};

// Guards the complement's checks in their order and boxes (all empty; a detail without its kind), that a
// comment or a kind alone is saved, that "..." and the tab decide the save button, and that the answered
// option opens only after a saved complement.
TEST_P(AreasInternas, Complemento)
{
    EXPECT_FALSE(guardarHabilitado());
    EXPECT_FALSE(hijo<QRadioButton>("OptComplementarSegui")->isEnabled());
    abreComplemento();
    EXPECT_TRUE(guardarHabilitado());
    // The stored history as last displayed: the screen's public member and the complement's box.
    EXPECT_EQ(forma->vAntecedentes(), QStringLiteral("OFICIO PREVIO"));
    EXPECT_EQ(hijo<QPlainTextEdit>("TxtAntecedentes")->toPlainText(), QStringLiteral("OFICIO PREVIO"));
    prompts().limpia();
    guarda();
    EXPECT_EQ(prompts().textos(),
        QStringList{QStringLiteral("Es obligatorio proporcionar la respuesta\r\rDe los 3 apartados de esta pantalla, es"
                                   " obligatorio proporcionar al menos un resumen o detalle en el apartado de la"
                                   " respuesta. Verifique.")});
    EXPECT_EQ(prompts().ultimo().icono, Prompts::Icono::Critico);

    escribeEn(hijo<QPlainTextEdit>("TxtResumenRespuestaComp"), QStringLiteral("DETALLE"));
    prompts().limpia();
    guarda();
    EXPECT_EQ(prompts().textos(),
        QStringList{QStringLiteral("Al proporcionar la respuesta, es necesario elegir un tipo"
                                   " de respuesta. Verifique.")});
    EXPECT_EQ(prompts().ultimo().icono, Prompts::Icono::Informativo);
    EXPECT_EQ(deArea("001", "TipoOperacion"), QString());

    escribeEn(hijo<QPlainTextEdit>("TxtResumenRespuestaComp"), {});
    escribeEn(hijo<QPlainTextEdit>("TxtComenAceptaRechazaTurnoComp"), QStringLiteral("SOLO COMENTARIO"));
    prompts().limpia();
    guarda();
    EXPECT_TRUE(prompts().vacio());
    EXPECT_EQ(deArea("001", "ComenAceptaRechazaTurno"), QStringLiteral("SOLO COMENTARIO"));
    EXPECT_EQ(mensaje(), QStringLiteral("Los datos han sido actualizados correctamente. ;)"));
    EXPECT_FALSE(guardarHabilitado());
    EXPECT_TRUE(hijo<QRadioButton>("OptComplementarSegui")->isEnabled());

    // Leaving the tab and coming back enables a second save: a kind of response alone.
    eligePestania(pestanias(), FrmSeguimientoAsunto::OpcionesSegui);
    eligePestania(pestanias(), FrmSeguimientoAsunto::SeguimientoAreaInt);
    ASSERT_TRUE(guardarHabilitado());
    escribeEn(hijo<QPlainTextEdit>("TxtComenAceptaRechazaTurnoComp"), {});
    eligeDeLaLista(hijo<QComboBox>("CmbTipoRespuestaComp"), 2);
    guarda();
    EXPECT_EQ(deArea("001", "TipoDeRespuesta"), QStringLiteral("Parcial Favora"));
    EXPECT_EQ(fila(QStringLiteral("00001")).value(QStringLiteral("TipoOperacion")).toString(), QStringLiteral("CS"));
}

// Guards the attended: no option, a No answer and a refusal write nothing; a Yes marks the internal area
// "ATENDIDO" and locks the complement; the second of two internal areas concludes the matter.
TEST_P(AreasInternas, Atendido)
{
    eligePestania(pestanias(), FrmSeguimientoAsunto::OpcionesSegui);
    prompts().limpia();
    clic("CmdQuitarDePendientes");
    EXPECT_EQ(prompts().textos(),
        QStringList{QStringLiteral("Es necesario seleccionar una de las dos opciones para"
                                   " marcar el asunto como ATENDIDO. Verifique.")});
    clic("OptEnterado");
    prompts().limpia();
    prompts().responde(Prompts::Respuesta::No);
    clic("CmdQuitarDePendientes");
    EXPECT_EQ(prompts().textos(),
        QStringList({QStringLiteral("¿Esta segura(o) de marcar como atendido el asunto?"),
            QStringLiteral("El asunto ha quedado intacto.")}));
    EXPECT_EQ(deArea("001", "CveEstatus"), QString());

    c().ejecuta(QStringLiteral("INSERT INTO SeguimientoAreaInterna (Folio, Anio, CveAreaEnt, CveArea, CveAreaInt,"
                               " CveEstatus) VALUES ('00001', '2026', '001', '001', '002', 'ATENDIDO')"));
    prompts().responde(Prompts::Respuesta::Si);
    clic("CmdQuitarDePendientes");
    EXPECT_EQ(deArea("001", "CveEstatus"), QStringLiteral("ATENDIDO"));
    EXPECT_EQ(mensaje(), QStringLiteral("El asunto ha sido actualizado correctamente."));
    EXPECT_FALSE(hijo<QPushButton>("CmdQuitarDePendientes")->isEnabled());
    EXPECT_EQ(fila(QStringLiteral("00001")).value(QStringLiteral("CveEstatusAsunto")).toString(),
        QStringLiteral("CONCLUIDO"));
    // The complement stays locked, also through "..." and the tabs.
    abreComplemento();
    EXPECT_FALSE(guardarHabilitado());
    eligePestania(pestanias(), FrmSeguimientoAsunto::OpcionesSegui);
    eligePestania(pestanias(), FrmSeguimientoAsunto::SeguimientoAreaInt);
    EXPECT_FALSE(guardarHabilitado());
}

// Guards the decline: its refusals in plain boxes, the free reason's box shown only with its option, the reason
// built from the option (a typed reason of 60 characters gives 76), the No answer writing nothing, and the matter
// changed on another workstation refused with the one message that says so.
TEST_P(AreasInternas, Declinar)
{
    eligePestania(pestanias(), FrmSeguimientoAsunto::OpcionesSegui);
    prompts().limpia();
    clic("CmdDeclinarAsunto");
    EXPECT_EQ(prompts().textos(),
        QStringList{QStringLiteral("Es necesario elegir al menos una de las 3 opciones mostradas. Verifique.")});
    EXPECT_EQ(prompts().ultimo().icono, Prompts::Icono::Ninguno);
    // The free reason's box shows only with its option.
    auto *otra = hijo<QPlainTextEdit>("TxtOtraRazon");
    EXPECT_FALSE(otra->isVisible());
    clic("Option3");
    EXPECT_TRUE(otra->isVisible());
    clic("Option1");
    EXPECT_FALSE(otra->isVisible());
    clic("Option3");
    EXPECT_TRUE(otra->isVisible());
    prompts().limpia();
    clic("CmdDeclinarAsunto");
    EXPECT_EQ(prompts().textos(),
        QStringList{QStringLiteral("Es necesario especificar la razón de la declinación. Verifique.")});

    const QString razon = QString(60, QLatin1Char('R'));
    escribeEn(hijo<QPlainTextEdit>("TxtOtraRazon"), razon + QStringLiteral("XYZ"));
    prompts().limpia();
    prompts().responde(Prompts::Respuesta::No);
    clic("CmdDeclinarAsunto");
    EXPECT_EQ(prompts().textos().last(),
        QStringLiteral("El asunto ha quedado intacto y su área deberá intervenir para darle seguimiento."));
    EXPECT_EQ(c().valor(QStringLiteral("SELECT COUNT(*) FROM Turno_AreaInterna")).toInt(), 2);

    prompts().limpia();
    prompts().responde(Prompts::Respuesta::Si);
    clic("CmdDeclinarAsunto");
    EXPECT_EQ(prompts().textos().first(),
        QStringLiteral("El asunto será excluído de su área y ya no aparecerá como pendiente\r\r¿Está seguro(a) de"
                       " declinarlo?"));
    const QString enviada = deArea("001", "Declinacion");
    EXPECT_EQ(enviada.size(), 76);
    EXPECT_EQ(enviada, QStringLiteral("Declinó Asunto(") + razon + QLatin1Char(')'));
    EXPECT_EQ(fila(QStringLiteral("00001")).value(QStringLiteral("Antecedentes")).toString(),
        QStringLiteral("OFICIO PREVIO\n") + enviada);
    EXPECT_EQ(c().valor(QStringLiteral("SELECT COUNT(*) FROM Turno_AreaInterna")).toInt(), 1);
    EXPECT_EQ(
        mensaje(), QStringLiteral("El seguimiento ha sido declinado y ya no aparecerá como pendiente para su área."));
    EXPECT_FALSE(hijo<QPushButton>("CmdDeclinarAsunto")->isEnabled());

    // Another display of a matter that another workstation concluded meanwhile: nothing is written.
    turnado(QStringLiteral("00002"), {}, {QStringLiteral("001")});
    carga(QStringLiteral("00002"));
    c().ejecuta(QStringLiteral("UPDATE DetalleDelAsunto SET CveEstatusAsunto = 'CONCLUIDO' WHERE Folio = '00002'"));
    eligePestania(pestanias(), FrmSeguimientoAsunto::OpcionesSegui);
    clic("Option1");
    prompts().limpia();
    prompts().responde(Prompts::Respuesta::Si);
    clic("CmdDeclinarAsunto");
    EXPECT_EQ(prompts().textos().last(),
        QStringLiteral("El asunto fue modificado desde otra estación de trabajo."
                       " Consúltelo nuevamente antes de continuar."));
    EXPECT_EQ(c().valor(QStringLiteral("SELECT COUNT(*) FROM Turno_AreaInterna WHERE Folio = '00002'")).toInt(), 1);
}

VELTA_EN_AMBOS_MOTORES(AreasInternas);

} // namespace
