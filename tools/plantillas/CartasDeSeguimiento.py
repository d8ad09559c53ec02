#!/usr/bin/env python3
"""Writes the six letters of the older follow-up screen into resources/plantillas/.

PlantillaAcuerdo2SPOK.docx   the card of a matter for agreement with the Secretary
PlantillaOficio01.docx       the routing letter to the official, with the matter's priority
PlantillaOficio01V02.docx    the routing letter with the instruction and the priority
PlantillaAcuseRecibo.docx    the acknowledgement of receipt to the subscriber
PlantillaAcuerdo2.docx       the card of the matter and its agreement
PlantillaInteresadoSuscriptor.docx  the card of the subscriber, the person concerned and the official

Every value the program writes goes into a text form field of the name the program uses; the fields the
program removes after filling (the summary pieces left empty and the spare fields at the end) are here too.
Run it again after changing a letter and commit the .docx files.
"""
import os
import sys

from docx import CARTA, campo, documento, escribe, parrafo, texto

PUNTOS = 11


def t(contenido, negrita=False):
    return texto(contenido, negrita, PUNTOS)


def c(nombre, negrita=False):
    return campo(nombre, PUNTOS, negrita)


def linea(*partes, alineacion=None, despues=None):
    return parrafo("".join(partes), alineacion, despues)


def resumen(primero, siguientes):
    """The summary: six pieces of 250 characters written one after another in one paragraph."""
    return linea(*[c(n) for n in [primero] + siguientes], alineacion="both", despues=200)


def sobrantes(nombres):
    """The spare fields the program always removes: each on a line of its own, which stays empty."""
    return "".join(linea(c(n)) for n in nombres)


def ficha(renglones):
    """A card of captions and values, one line each: (caption, [parts])."""
    return "".join(linea(t(titulo + " ", True), *partes, despues=60) for titulo, partes in renglones)


PRIMER_RESUMEN = ("Text10", ["Text21", "Text22", "Text23", "Text24", "Text25"])
PRIMER_SOBRANTE = ["Text26", "Text27", "Text28", "Text29", "Text30"]
SEGUNDO_RESUMEN = ("Text16", ["Text17", "Text18", "Text19", "Text20", "Text21"])
SEGUNDO_SOBRANTE = ["Text22", "Text23", "Text24", "Text25", "Text26"]


def membrete(titulo):
    return (linea(t("OFICINA DE CORRESPONDENCIA", True), alineacion="center")
            + linea(t(titulo, True), alineacion="center", despues=240))


def fecha_y_folio():
    return (linea(t("Oficio No. "), c("Text1"), alineacion="right")
            + linea(t("A "), c("Text2"), t(" de "), c("Text3"), t(" de "), c("Text4"), t("."), alineacion="right",
                    despues=360))


def firma(secretario, titular):
    return (linea(t("A T E N T A M E N T E", True), alineacion="center")
            + linea(t(""), despues=600)
            + linea(c(secretario, True), alineacion="center")
            + linea(t("SECRETARIO PARTICULAR"), alineacion="center", despues=360)
            + linea(t("c.c.p. "), c(titular), t(".- Titular.- Para su superior conocimiento.")))


def asuntos_del_secretario():
    return (membrete("ASUNTO PARA ACUERDO CON EL C. SECRETARIO")
            + ficha([("Folio:", [c("Text1")]), ("Referencia:", [c("Text2")]), ("Instrucción:", [c("TextInd")]),
                     ("Remitente:", [c("Text11")]), ("Cargo:", [c("Text12")]), ("Dependencia:", [c("Text13")]),
                     ("Interesado:", [c("Text16")])])
            + linea(t("Asunto:", True), despues=60)
            + resumen(*PRIMER_RESUMEN)
            + linea(t("Acuerdo:", True), despues=60)
            + sobrantes(PRIMER_SOBRANTE))


def destinatario():
    return (linea(c("Text5", True)) + linea(c("Text6")) + linea(c("Text7"))
            + linea(t("P r e s e n t e", True), despues=240))


def turno_con_caracter():
    cuerpo = linea(
        t("Por instrucciones del C. Secretario, turno a usted para su atención, con carácter "), c("Text27"),
        t(", "), c("Text8"), t(" "), c("Text9"), t(" "), c("Text10"), t(" por "), c("Text11"), t(" C. "),
        c("Text12"), t(", "), c("Text13"), t(" de "), c("Text14"), t(","), c("Text15"),
        t("con el asunto siguiente:"), alineacion="both", despues=120)
    return (membrete("TURNO DE ASUNTO") + fecha_y_folio() + destinatario() + cuerpo
            + resumen(*SEGUNDO_RESUMEN)
            + linea(t("Le ruego informar a esta oficina de la atención que se dé al asunto."), despues=360)
            + firma("Texto29", "Texto28")
            + sobrantes(SEGUNDO_SOBRANTE))


def turno_con_instruccion():
    cuerpo = linea(
        # The instruction is the catalog's own text ("para su atención"): it begins the purpose itself.
        t("Por instrucciones del C. Secretario, turno a usted "), c("Text36"), t(", con carácter "),
        c("Text27"), t(", "), c("Text8"), t(" "), c("Text9"), t(" "), c("Text10"), t(" por "), c("Text11"),
        t(" C. "), c("Text12"), t(", "), c("Text14"), t(", "), c("Text15"), t("con el asunto siguiente:"),
        alineacion="both", despues=120)
    return (membrete("TURNO DE ASUNTO") + fecha_y_folio() + destinatario() + cuerpo
            + resumen(*SEGUNDO_RESUMEN)
            + linea(t("Le ruego informar a esta oficina de la atención que se dé al asunto."), despues=360)
            + firma("Texto29", "Texto28")
            + sobrantes(SEGUNDO_SOBRANTE))


def acuse_de_recibo():
    cuerpo = (
        linea(t("Por este conducto acuso de recibo de su "), c("Text9"), t(", "), c("Text10"),
              t(" en esta oficina el "), c("Text11"), t(", relativo a:"), alineacion="both", despues=120)
        + resumen(*SEGUNDO_RESUMEN)
        + linea(t("Al respecto, le informo que su petición fue turnada para su atención a "), c("Text12"), t(", "),
                c("Text13"), t(", "), c("Text14"), t(", con domicilio en "), c("Text15"), t(", teléfono "),
                c("Text27"), t(", quien le dará la respuesta que corresponda."), alineacion="both", despues=360))
    return (membrete("ACUSE DE RECIBO") + fecha_y_folio()
            + linea(t("C. "), c("Text5", True)) + linea(c("Text28")) + linea(c("Text29"))
            + linea(t("P r e s e n t e", True), despues=240)
            + cuerpo + firma("Text31", "Text30")
            + sobrantes(SEGUNDO_SOBRANTE))


def suscriptor_e_interesado():
    return [("Remitente:", [c("Text11")]), ("Cargo:", [c("Text12")]), ("Dependencia:", [c("Text13")]),
            ("Municipio:", [c("Text14")]), ("Localidad:", [c("Text15")]),
            ("Interesado:", [c("Text16")]), ("Municipio del interesado:", [c("Text17")]),
            ("Localidad del interesado:", [c("Text18")])]


def funcionario():
    return [("Turnado a:", [c("Text31")]), ("Cargo:", [c("Text32")]), ("Dependencia:", [c("Text33")]),
            ("Domicilio:", [c("TxtDomicilio")]), ("Teléfono:", [c("TxtTel")])]


def acuerdo():
    datos = ([("Folio:", [c("Text1")]), ("Referencia:", [c("Text2")]), ("Fecha de emisión:", [c("Text3")]),
              ("Fecha de recepción:", [c("Text4")]), ("Fecha de captura:", [c("Text5")]),
              ("Categoría:", [c("Text6")]), ("Tipo de asunto:", [c("Text7")]), ("Tipo de documento:", [c("Text8")]),
              ("Origen:", [c("Text9")])]
             + suscriptor_e_interesado())
    turno = funcionario() + [("Prioridad:", [c("Text34")]), ("Instrucción:", [c("Text35")]),
                             ("Fecha del acuerdo:", [c("Text36")])]
    return (membrete("ACUERDO DEL ASUNTO") + ficha(datos)
            + linea(t("Asunto:", True), despues=60) + resumen(*PRIMER_RESUMEN)
            + ficha(turno)
            + linea(t("Indicaciones:", True), despues=60)
            + linea(c("Text37"), c("Text38"), alineacion="both")
            + sobrantes(PRIMER_SOBRANTE))


def interesado():
    datos = [("Folio:", [c("Text1")]), ("Referencia:", [c("Text2")])] + suscriptor_e_interesado()
    return (membrete("DATOS DEL SUSCRIPTOR Y DEL INTERESADO") + ficha(datos)
            + linea(t("Asunto:", True), despues=60) + resumen(*PRIMER_RESUMEN)
            + ficha(funcionario())
            + sobrantes(PRIMER_SOBRANTE))


CARTAS = {
    "PlantillaAcuerdo2SPOK.docx": asuntos_del_secretario,
    "PlantillaOficio01.docx": turno_con_caracter,
    "PlantillaOficio01V02.docx": turno_con_instruccion,
    "PlantillaAcuseRecibo.docx": acuse_de_recibo,
    "PlantillaAcuerdo2.docx": acuerdo,
    "PlantillaInteresadoSuscriptor.docx": interesado,
}


def main():
    carpeta = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "plantillas")
    for nombre, carta in CARTAS.items():
        escribe(os.path.join(carpeta, nombre), documento(carta(), CARTA))


if __name__ == "__main__":
    main()
