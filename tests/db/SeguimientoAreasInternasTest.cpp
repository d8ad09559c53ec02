#include "db/procedures/SeguimientoAreasInternas.h"
#include "db/ErrorBD.h"
#include "db/procedures/CambioAcuerdo.h"
#include "db/procedures/Controles.h"
#include "db/procedures/Reportes.h"
#include "db/procedures/Seguimiento.h"
#include "db/procedures/Turnos.h"
#include "support/AsuntosDePrueba.h"
#include "support/BaseDePrueba.h"

#include <gtest/gtest.h>

namespace {

const ClaveAsunto Asunto{QStringLiteral("00001"), QStringLiteral("2026"), QStringLiteral("001")};

AreaInternaQueEscribe area(const char *interna)
{
    return {Asunto, QStringLiteral("001"), QString::fromLatin1(interna), QStringLiteral("prueba")};
}

// One matter of area "001" routed to the area itself and held by its internal areas "001" and "002".
class SeguimientoAreasInternas : public PorMotorConDatos {
protected:
    void SetUp() override
    {
        PorMotorConDatos::SetUp();
        if (!listo())
            return;
        c().ejecuta(QStringLiteral("INSERT INTO AreasInternas (CveArea, CveAreaInt, Nombre, NomResponsable) VALUES "
                                   "('001', '002', 'ARCHIVO', '')"));
        insertaAsuntoTurnado(c(), Asunto.Folio, Asunto.Anio, Asunto.CveAreaEnt,
            {QStringLiteral("001"), QStringLiteral("002")},
            {{QStringLiteral("Antecedentes"), QStringLiteral("OFICIO PREVIO")}});
    }

    QString asunto(const char *campo)
    {
        return c().valor(QStringLiteral("SELECT %1 FROM DetalleDelAsunto").arg(QLatin1String(campo))).toString();
    }
    QString deArea(const char *interna, const char *campo)
    {
        return c()
            .valor(
                QStringLiteral("SELECT %1 FROM SeguimientoAreaInterna WHERE CveAreaInt = ?").arg(QLatin1String(campo)),
                {QString::fromLatin1(interna)})
            .toString();
    }
    int responsables() { return c().valor(QStringLiteral("SELECT COUNT(*) FROM Turno_AreaInterna")).toInt(); }
};

// Guards the complement against being stored elsewhere than its internal area's follow-up, read back other
// than written, or leaving the matter's last operation untold; a comment alone is a complement.
TEST_P(SeguimientoAreasInternas, ComplementoSeLeeDeVuelta)
{
    if (!listo())
        return;
    TKMUComplementarSeguimiento(c(), area("002"),
        {QStringLiteral("PREVIO"), QStringLiteral("OF. 'X'"), QStringLiteral("DETALLE"), QStringLiteral("Favorable"),
            {}});
    const DatosSeguimiento t = TKMSDatosSeguimiento(c(), {Asunto, QStringLiteral("002"), QStringLiteral("001")});
    EXPECT_EQ(t.ComenAceptaRechazaTurno, QStringLiteral("PREVIO"));
    EXPECT_EQ(t.ReferDoctoRespuesta, QStringLiteral("OF. 'X'"));
    EXPECT_EQ(t.ResumenRespuesta, QStringLiteral("DETALLE"));
    EXPECT_EQ(t.TipoDeRespuesta, QStringLiteral("Favorable"));
    EXPECT_EQ(deArea("002", "TipoOperacion"), QStringLiteral("CS"));
    EXPECT_EQ(asunto("TipoOperacion"), QStringLiteral("CS"));
    EXPECT_EQ(asunto("CveEstatusSegui"), QStringLiteral("TURNADOA"));
    // The other internal area still reads nothing of it.
    EXPECT_EQ(
        TKMSDatosSeguimiento(c(), {Asunto, QStringLiteral("001"), QStringLiteral("001")}).ResumenRespuesta, QString());
    TKMUComplementarSeguimiento(c(), area("002"), {QStringLiteral("SOLO COMENTARIO"), {}, {}, {}, {}});
    EXPECT_EQ(deArea("002", "Respuesta"), QString());
}

// Guards the last attended concluding the matter: the first of two leaves it in process, the second concludes
// it with its message and "SC"; either way of attending records its own code on its row.
TEST_P(SeguimientoAreasInternas, LaUltimaAtendidaConcluye)
{
    if (!listo())
        return;
    TKMUParaConocimientoEnAreaInt(c(), area("001"));
    EXPECT_EQ(deArea("001", "CveEstatus"), QStringLiteral("ATENDIDO"));
    EXPECT_EQ(deArea("001", "TipoOperacion"), QStringLiteral("AC"));
    EXPECT_EQ(asunto("CveEstatusAsunto"), QStringLiteral("ENTRAMITE"));
    TKMUActualizarSeguiEnAreaInterna(c(), area("002"));
    EXPECT_EQ(deArea("002", "TipoOperacion"), QStringLiteral("SC"));
    EXPECT_EQ(asunto("CveEstatusSegui"), QStringLiteral("CONCLUIDOA"));
    EXPECT_EQ(asunto("CveEstatusAsunto"), QStringLiteral("CONCLUIDO"));
    EXPECT_EQ(asunto("TipoOperacion"), QStringLiteral("SC"));
    EXPECT_EQ(asunto("MensajeSegui"),
        QStringLiteral("El asunto ya fué ATENDIDO por todas las áreas involucradas en el asunto"));
    EXPECT_FALSE(asunto("FechaActEdoAsunto").isEmpty());
}

// Guards the decline: the internal area leaves the matter, its reason is kept and appended on its own line, the
// matter concludes when the rest have attended, and not when nobody is left.
TEST_P(SeguimientoAreasInternas, DeclinarQuitaAgregaYConcluyeSiCorresponde)
{
    if (!listo())
        return;
    const QString razon = QStringLiteral("Declinó Asunto(No corresponde al área)");
    TKMUDeclinarSeguimiento(c(), area("001"), razon);
    EXPECT_EQ(responsables(), 1);
    EXPECT_EQ(asunto("Antecedentes"), QStringLiteral("OFICIO PREVIO\n") + razon);
    EXPECT_EQ(deArea("001", "Declinacion"), razon);
    EXPECT_EQ(asunto("TipoOperacion"), QStringLiteral("DS"));
    EXPECT_EQ(asunto("CveEstatusAsunto"), QStringLiteral("ENTRAMITE"));
    TKMUDeclinarSeguimiento(c(), area("002"), razon);
    EXPECT_EQ(responsables(), 0);
    EXPECT_EQ(asunto("CveEstatusAsunto"), QStringLiteral("ENTRAMITE"));

    // With "002" attended, declining "001" concludes.
    c().ejecuta(QStringLiteral("DELETE FROM SeguimientoAreaInterna"));
    for (const char *interna : {"001", "002"})
        c().ejecuta(QStringLiteral("INSERT INTO Turno_AreaInterna (Folio, Anio, CveAreaEnt, CveArea, CveAreaInt) "
                                   "VALUES ('00001', '2026', '001', '001', ?)"),
            {QString::fromLatin1(interna)});
    TKMUActualizarSeguiEnAreaInterna(c(), area("002"));
    TKMUDeclinarSeguimiento(c(), area("001"), razon);
    EXPECT_EQ(asunto("CveEstatusAsunto"), QStringLiteral("CONCLUIDO"));
    EXPECT_EQ(asunto("TipoOperacion"), QStringLiteral("SC"));
}

// Guards every write against an internal area that is not pending (attended, declined, not responsible), a
// concluded matter, a history too long, and a change made by another workstation after the screen showed it:
// nothing is written.
TEST_P(SeguimientoAreasInternas, FueraDePendienteNoSeEscribe)
{
    if (!listo())
        return;
    const auto todas = [&](const AreaInternaQueEscribe &q) {
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            try {
                if (i == 0)
                    TKMUComplementarSeguimiento(c(), q, {QStringLiteral("X"), {}, {}, {}, {}});
                else if (i == 1)
                    TKMUParaConocimientoEnAreaInt(c(), q);
                else if (i == 2)
                    TKMUActualizarSeguiEnAreaInterna(c(), q);
                else
                    TKMUDeclinarSeguimiento(c(), q, QStringLiteral("Declinó Asunto(X)"));
                ADD_FAILURE() << "written";
            } catch (const ErrorBD &e) {
                EXPECT_EQ(e.numero(), NumeroError::AsuntoModificado);
            }
        }
    };
    // Attended by another workstation between the display and the write.
    auto otra = base().conecta();
    TKMUParaConocimientoEnAreaInt(*otra, area("002"));
    todas(area("002"));
    // Not responsible.
    todas(area("000"));
    EXPECT_EQ(deArea("002", "ComenAceptaRechazaTurno"), QString());
    EXPECT_EQ(asunto("Antecedentes"), QStringLiteral("OFICIO PREVIO"));
    // A concluded matter.
    c().ejecuta(QStringLiteral("UPDATE DetalleDelAsunto SET CveEstatusAsunto = 'CONCLUIDO'"));
    todas(area("001"));
    EXPECT_EQ(responsables(), 2);

    // A reason that would take the history past 1500 characters.
    c().ejecuta(QStringLiteral("UPDATE DetalleDelAsunto SET CveEstatusAsunto = 'ENTRAMITE', Antecedentes = ?"),
        {QString(1480, QLatin1Char('A'))});
    EXPECT_THROW(
        TKMUDeclinarSeguimiento(c(), area("001"), QStringLiteral("Declinó Asunto(No corresponde al área)")), ErrorBD);
    EXPECT_EQ(responsables(), 2);
    EXPECT_EQ(asunto("Antecedentes").size(), 1480);
}

// Guards an internal area taken off a matter and given it again: it comes back pending (its status, its pending
// list, its complement), the matter does not conclude without it, and the area that stayed keeps its own
// follow-up. One line per way of leaving and of coming back.
TEST_P(SeguimientoAreasInternas, AreaDevueltaEmpiezaPendiente)
{
    if (!listo())
        return;
    enum class Via { Acuerdo, Delegacion, Declinacion };
    const auto asigna = [&](Via via, const QStringList &internas) {
        if (via == Via::Delegacion)
            delegaSeguimiento(c(), {Asunto, QStringLiteral("001"), internas});
        else
            CambiaDatosAcuerdo(c(),
                {Asunto, QStringLiteral("C"), QStringLiteral("1"), QStringLiteral("ATENDER"), internas,
                    QStringLiteral("001"), QStringLiteral("prueba")});
    };
    const auto estatusDe = [&](const char *interna) {
        return TKMSDatosAcuerdo(c(), {Asunto, QString::fromLatin1(interna), QStringLiteral("001")})
            .value_or(AcuerdoDelAsunto())
            .CveEstatusAsunto;
    };
    const auto pendientesDe = [&](const char *interna) {
        QSqlQuery q = TKMSObtenerAsuntosPendientesxAreaInt(c(),
            {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("001"), {}, QStringLiteral("0"), {}, {},
                QString::fromLatin1(interna)});
        int n = 0;
        while (q.next())
            ++n;
        return n;
    };
    const struct {
        const char *caso;
        Via sale;
        Via vuelve;
    } casos[] = {
        {"attended, off by the agreement change, back by the delegation", Via::Acuerdo, Via::Delegacion},
        {"attended, off by the delegation, back by the agreement change", Via::Delegacion, Via::Acuerdo},
        {"declined, back by the delegation", Via::Declinacion, Via::Delegacion},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.caso);
        c().ejecuta(QStringLiteral("DELETE FROM SeguimientoAreaInterna"));
        c().ejecuta(QStringLiteral("UPDATE DetalleDelAsunto SET CveEstatusSegui = 'TURNADOA',"
                                   " CveEstatusAsunto = 'ENTRAMITE', Antecedentes = ''"));
        asigna(Via::Delegacion, {QStringLiteral("001"), QStringLiteral("002")});
        TKMUComplementarSeguimiento(c(), area("002"), {{}, {}, QStringLiteral("TRABAJO DE 002"), {}, {}});

        if (caso.sale == Via::Declinacion) {
            TKMUDeclinarSeguimiento(c(), area("001"), QStringLiteral("Declinó Asunto(X)"));
        } else {
            TKMUComplementarSeguimiento(c(), area("001"), {{}, {}, QStringLiteral("TRABAJO DE 001"), {}, {}});
            TKMUActualizarSeguiEnAreaInterna(c(), area("001"));
            ASSERT_EQ(estatusDe("001"), QStringLiteral("ATENDIDO"));
            asigna(caso.sale, {QStringLiteral("002")});
            EXPECT_EQ(c().valor(QStringLiteral("SELECT COUNT(*) FROM SeguimientoAreaInterna WHERE CveAreaInt = '001'"))
                          .toInt(),
                0);
        }
        EXPECT_EQ(deArea("002", "Respuesta"), QStringLiteral("TRABAJO DE 002"));

        asigna(caso.vuelve, {QStringLiteral("001"), QStringLiteral("002")});
        EXPECT_EQ(estatusDe("001"), QStringLiteral("ENTRAMITE"));
        EXPECT_EQ(pendientesDe("001"), 1);
        EXPECT_EQ(TKMSDatosSeguimiento(c(), {Asunto, QStringLiteral("001"), QStringLiteral("001")}).ResumenRespuesta,
            QString());
        EXPECT_EQ(deArea("001", "Declinacion"), QString());
        EXPECT_EQ(deArea("002", "Respuesta"), QStringLiteral("TRABAJO DE 002"));
        EXPECT_NO_THROW(TKMUComplementarSeguimiento(c(), area("001"), {{}, {}, QStringLiteral("DE NUEVO"), {}, {}}));

        TKMUActualizarSeguiEnAreaInterna(c(), area("002"));
        EXPECT_EQ(asunto("CveEstatusAsunto"), QStringLiteral("ENTRAMITE"));
        TKMUActualizarSeguiEnAreaInterna(c(), area("001"));
        EXPECT_EQ(asunto("CveEstatusAsunto"), QStringLiteral("CONCLUIDO"));
    }
}

VELTA_EN_AMBOS_MOTORES(SeguimientoAreasInternas);

} // namespace
