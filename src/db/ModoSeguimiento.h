#pragma once

// The mode a routing or follow-up screen works in, handed to it by whoever opens it and passed on to its header
// panel and search dialog: "Consulta" makes the follow-up read-only, and the header panel refuses a matter still
// waiting to be routed in "Seguimiento" and "Consulta". SeguimientoConsulta is the older consultation screen's,
// which refuses nothing; Ninguno is the mode before any screen named one.
enum class ModoSeguimiento { Ninguno, Turnar, Seguimiento, Consulta, SeguimientoConsulta };
