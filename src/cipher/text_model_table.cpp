// The text model's tables, written by tools/text_model/build.py from the data that
// tools/text_model/SOURCES.md names: not to be edited by hand.
#include "cipher/text_model.hpp"

namespace qvx::text_model {

// -ln P of each byte in text, in levels.
const std::string_view byte_levels =
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=CHGODCCDG<<:=:::;;;;<<;AFA@@T"
    "G7>;=8>@>:FD=@;;>F;;:>BBCBEIFIY=K7<::5<<<7D@9;88<G887;AAA@DKIKK}"
    "<@@>BCCB@C@@C>DA>>EFA>EEEDDCEGA>EBEF<A=@>C>C@B@A<A>B@>AB=C>BC>>A"
    "}}PCJJ[VZNSlQsBE:>LOUAH>>@GF}f>}37>ILFGHILEJHN}K=}}c}}}}}}}}}}}}";

// -ln P of each byte after each byte, in levels: a row for each byte before,
// in four lines of 64.
const std::array<std::string_view, 256> pair_levels = {{
    // 0x00
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/Q<CHFODBBDF;<9<:::;;;;<<<@E@@@T"
    "F7>;=9>@>:FD=@;;>F;;:>BBCBEIFIX=K7<::5<<<7D@9;88<G887;AAA@DJIJK}"
    "<@@>BCCB@C@@C>DA>>EFA>EEEDDCEGA>EBFF<A=@>C>C@B@A<A>B@>AB=C>BC>>B"
    "}}QCJJ[VZNSlQsBE:>LOUAH>>@GF}f>}37>ILFHHILEJHN}K=}}c}}}}}}}}}}}}",
    // 0x01
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/Q<CHFODBBDF;<9<:::;;;;<<<@E@@@T"
    "F7>;=9>@>:FD=@;;>F;;:>BBCBEIFIX=K7<::5<<<7D@9;88<G887;AAA@DJIJK}"
    "<@@>BCCB@C@@C>DA>>EFA>EEEDDCEGA>EBFF<A=@>C>C@B@A<A>B@>AB=C>BC>>B"
    "}}QCJJ[VZNSlQsBE:>LOUAH>>@GF}f>}37>ILFHHILEJHN}K=}}c}}}}}}}}}}}}",
    // 0x02
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/Q<CHFODBBDF;<9<:::;;;;<<<@E@@@T"
    "F7>;=9>@>:FD=@;;>F;;:>BBCBEIFIX=K7<::5<<<7D@9;88<G887;AAA@DJIJK}"
    "<@@>BCCB@C@@C>DA>>EFA>EEEDDCEGA>EBFF<A=@>C>C@B@A<A>B@>AB=C>BC>>B"
    "}}QCJJ[VZNSlQsBE:>LOUAH>>@GF}f>}37>ILFHHILEJHN}K=}}c}}}}}}}}}}}}",
    // 0x03
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/Q<CHFODBBDF;<9<:::;;;;<<<@E@@@T"
    "F7>;=9>@>:FD=@;;>F;;:>BBCBEIFIX=K7<::5<<<7D@9;88<G887;AAA@DJIJK}"
    "<@@>BCCB@C@@C>DA>>EFA>EEEDDCEGA>EBFF<A=@>C>C@B@A<A>B@>AB=C>BC>>B"
    "}}QCJJ[VZNSlQsBE:>LOUAH>>@GF}f>}37>ILFHHILEJHN}K=}}c}}}}}}}}}}}}",
    // 0x04
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/Q<CHFODBBDF;<9<:::;;;;<<<@E@@@T"
    "F7>;=9>@>:FD=@;;>F;;:>BBCBEIFIX=K7<::5<<<7D@9;88<G887;AAA@DJIJK}"
    "<@@>BCCB@C@@C>DA>>EFA>EEEDDCEGA>EBFF<A=@>C>C@B@A<A>B@>AB=C>BC>>B"
    "}}QCJJ[VZNSlQsBE:>LOUAH>>@GF}f>}37>ILFHHILEJHN}K=}}c}}}}}}}}}}}}",
    // 0x05
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/Q<CHFODBBDF;<9<:::;;;;<<<@E@@@T"
    "F7>;=9>@>:FD=@;;>F;;:>BBCBEIFIX=K7<::5<<<7D@9;88<G887;AAA@DJIJK}"
    "<@@>BCCB@C@@C>DA>>EFA>EEEDDCEGA>EBFF<A=@>C>C@B@A<A>B@>AB=C>BC>>B"
    "}}QCJJ[VZNSlQsBE:>LOUAH>>@GF}f>}37>ILFHHILEJHN}K=}}c}}}}}}}}}}}}",
    // 0x06
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/Q<CHFODBBDF;<9<:::;;;;<<<@E@@@T"
    "F7>;=9>@>:FD=@;;>F;;:>BBCBEIFIX=K7<::5<<<7D@9;88<G887;AAA@DJIJK}"
    "<@@>BCCB@C@@C>DA>>EFA>EEEDDCEGA>EBFF<A=@>C>C@B@A<A>B@>AB=C>BC>>B"
    "}}QCJJ[VZNSlQsBE:>LOUAH>>@GF}f>}37>ILFHHILEJHN}K=}}c}}}}}}}}}}}}",
    // 0x07
    "~~~~~~~w~/=~iP~~~~~~~~~~~~~i~~~~-VCHMKTIHGIKBB>BBBBCCCCCDCEJEEEY"
    "L=FC=@EFF<MJDFCBFLCC<FIIJH>N-N/CP9DBA:D==;JF<C>@:@@23C>>HFKONOP~"
    "CGGEHJIHFJGGIEKGFFLLGFLLLJKJLMHFKILLCHDFEIEIGIGHCGFHFFHHDJFIIFFH"
    "~~WI;Qc^aUYsXz3L49SV]HNFFGNM~mF~:>FOS6N6ORLP3T~QE~~i~~~~~~~~~~~~",
    // 0x08
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/Q<CHFODBBDF;<9<:::;;;;<<<@E@@@T"
    "F7>;=9>@>:FD=@;;>F;;:>BBCBEIFIX=K7<::5<<<7D@9;88<G887;AAA@DJIJK}"
    "<@@>BCCB@C@@C>DA>>EFA>EEEDDCEGA>EBFF<A=@>C>C@B@A<A>B@>AB=C>BC>>B"
    "}}QCJJ[VZNSlQsBE:>LOUAH>>@GF}f>}37>ILFHHILEJHN}K=}}c}}}}}}}}}}}}",
    // 0x09
    "~~~~~~~~~'E~qX~~~~~~~~~~~~~{~~~~3UC==HJH:M=NR<J=C3333>@>>>F>-DTT"
    "QADBAGADCCQLHIGCDUADBGIGHTKD;HV=OCE=A9<HH;RQDAAGAO@@BCIFDTNEQ>]~"
    "nrrqtutsqurrupvrqqwwrqwwwuvuwysqwtwxosorptptrtrsosqsqqsspuqttqqs"
    "~~PQU[pkccg~f~MTDMadjU[SST[Z~zS~GFPLHEHLMLKJGL~]V~~{~~~~~~~~~~~~",
    // 0x0a
    "~~~~~~~c~61tNS~~~~~~~~~~~~~{~~~~+bF6I=[EFQ@MQA8;776::<<<<<NW8DL_"
    "S8:;<==<@9A<<:<>:G<97@B@D@DFBT]@E>A=>A@E@>FFEBDDBLD>AEFEIJKGRBP~"
    "{~~~~~~~~~~~~}~~~~~~~~~~~~~~~~~~~~~~{~|~}~}~~~~~{~~~~~~~|~~~~~~~"
    "~~RCIJXYaRZ~f~BL5GGOE@S<8:=H~z7~1/>IE>@BCCGIGL~X>~~{~~~~~~~~~~~~",
    // 0x0b
    "~~~~~~~q~E7zcJ~~~~~~~~~~~~~d~~~{/S>DIHQFDDFH=>;>;;;<<=====BGBBBU"
    "H8@=3:8A@;GE>A<<@G<1;ACCECFKHKZ@L8>;;2===9EA:=92=H299<BBCAELKLL~"
    "=AA@CDDCADABD@FBA@FGBAGGFEEDFHBAFDGG=B>A@D@DBCAB=B@CAABC>DADDAAC"
    "~~:DKK^X[PTmRtCF;@MPVBIA@AHH~g@~49@JMGIIJMFKJO~L@~~d~~~~~~~~~~~~",
    // 0x0c
    "~~~~~~~~~Q#~o@~~~~~~~~~~~~~u~~~~@dOTYXaUTTUXNNLOLLLMMMMNNMRWRQQf"
    "XIPNOKPQPLXUOQMMQWMMLQSTUSVZWZkO]KPNNIPPPKWSMOLLPZLLKOTTTSW]Z]]~"
    "PTTRUWVUSVTTVRXTSSYYTSYYYWXWYZUSXVYYPUQSRVRVTVTUPTSUSSUUQVSVVSSU"
    "~~bSZZmhk`d|b~RUKO]`fQXPOPWW~vO~DHOY]VWXY[UZX_~[P~~u~~~~~~~~~~~~",
    // 0x0d
    "~~~~~~~~~R#~qX~~~~~~~~~~~~~{~~~~ChSY_]fWXXZ]RSPSPPPRRRRRRRV[VVVk"
    "]NVSTPUVVQ^ZTVSRV]SSQVYYZX]`]`oTaU[YYT[[[Vc_XZVW[fWWVZ_``^ca`ab~"
    "illknoonlolmokqmlkqrmlrrqppoqsmlqorrimjlkokomnlmimknllmnjoloolln"
    "~~bV^_pkncg~f~UYNRadjU[SST[Z~zS~GLR]`Y[[]`X^]b~_V~~{~~~~~~~~~~~~",
    // 0x0e
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/Q<CHFODBBDF;<9<:::;;;;<<<@E@@@T"
    "F7>;=9>@>:FD=@;;>F;;:>BBCBEIFIX=K7<::5<<<7D@9;88<G887;AAA@DJIJK}"
    "<@@>BCCB@C@@C>DA>>EFA>EEEDDCEGA>EBFF<A=@>C>C@B@A<A>B@>AB=C>BC>>B"
    "}}QCJJ[VZNSlQsBE:>LOUAH>>@GF}f>}37>ILFHHILEJHN}K=}}c}}}}}}}}}}}}",
    // 0x0f
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/Q<CHFODBBDF;<9<:::;;;;<<<@E@@@T"
    "F7>;=9>@>:FD=@;;>F;;:>BBCBEIFIX=K7<::5<<<7D@9;88<G887;AAA@DJIJK}"
    "<@@>BCCB@C@@C>DA>>EFA>EEEDDCEGA>EBFF<A=@>C>C@B@A<A>B@>AB=C>BC>>B"
    "}}QCJJ[VZNSlQsBE:>LOUAH>>@GF}f>}37>ILFHHILEJHN}K=}}c}}}}}}}}}}}}",
    // 0x10
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/Q<CHFODBBDF;<9<:::;;;;<<<@E@@@T"
    "F7>;=9>@>:FD=@;;>F;;:>BBCBEIFIX=K7<::5<<<7D@9;88<G887;AAA@DJIJK}"
    "<@@>BCCB@C@@C>DA>>EFA>EEEDDCEGA>EBFF<A=@>C>C@B@A<A>B@>AB=C>BC>>B"
    "}}QCJJ[VZNSlQsBE:>LOUAH>>@GF}f>}37>ILFHHILEJHN}K=}}c}}}}}}}}}}}}",
    // 0x11
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/Q<CHFODBBDF;<9<:::;;;;<<<@E@@@T"
    "F7>;=9>@>:FD=@;;>F;;:>BBCBEIFIX=K7<::5<<<7D@9;88<G887;AAA@DJIJK}"
    "<@@>BCCB@C@@C>DA>>EFA>EEEDDCEGA>EBFF<A=@>C>C@B@A<A>B@>AB=C>BC>>B"
    "}}QCJJ[VZNSlQsBE:>LOUAH>>@GF}f>}37>ILFHHILEJHN}K=}}c}}}}}}}}}}}}",
    // 0x12
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/Q<CHFODBBDF;<9<:::;;;;<<<@E@@@T"
    "F7>;=9>@>:FD=@;;>F;;:>BBCBEIFIX=K7<::5<<<7D@9;88<G887;AAA@DJIJK}"
    "<@@>BCCB@C@@C>DA>>EFA>EEEDDCEGA>EBFF<A=@>C>C@B@A<A>B@>AB=C>BC>>B"
    "}}QCJJ[VZNSlQsBE:>LOUAH>>@GF}f>}37>ILFHHILEJHN}K=}}c}}}}}}}}}}}}",
    // 0x13
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/Q<CHFODBBDF;<9<:::;;;;<<<@E@@@T"
    "F7>;=9>@>:FD=@;;>F;;:>BBCBEIFIX=K7<::5<<<7D@9;88<G887;AAA@DJIJK}"
    "<@@>BCCB@C@@C>DA>>EFA>EEEDDCEGA>EBFF<A=@>C>C@B@A<A>B@>AB=C>BC>>B"
    "}}QCJJ[VZNSlQsBE:>LOUAH>>@GF}f>}37>ILFHHILEJHN}K=}}c}}}}}}}}}}}}",
    // 0x14
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/Q<CHFODBBDF;<9<:::;;;;<<<@E@@@T"
    "F7>;=9>@>:FD=@;;>F;;:>BBCBEIFIX=K7<::5<<<7D@9;88<G887;AAA@DJIJK}"
    "<@@>BCCB@C@@C>DA>>EFA>EEEDDCEGA>EBFF<A=@>C>C@B@A<A>B@>AB=C>BC>>B"
    "}}QCJJ[VZNSlQsBE:>LOUAH>>@GF}f>}37>ILFHHILEJHN}K=}}c}}}}}}}}}}}}",
    // 0x15
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/Q<CHFODBBDF;<9<:::;;;;<<<@E@@@T"
    "F7>;=9>@>:FD=@;;>F;;:>BBCBEIFIX=K7<::5<<<7D@9;88<G887;AAA@DJIJK}"
    "<@@>BCCB@C@@C>DA>>EFA>EEEDDCEGA>EBFF<A=@>C>C@B@A<A>B@>AB=C>BC>>B"
    "}}QCJJ[VZNSlQsBE:>LOUAH>>@GF}f>}37>ILFHHILEJHN}K=}}c}}}}}}}}}}}}",
    // 0x16
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/Q<CHFODBBDF;<9<:::;;;;<<<@E@@@T"
    "F7>;=9>@>:FD=@;;>F;;:>BBCBEIFIX=K7<::5<<<7D@9;88<G887;AAA@DJIJK}"
    "<@@>BCCB@C@@C>DA>>EFA>EEEDDCEGA>EBFF<A=@>C>C@B@A<A>B@>AB=C>BC>>B"
    "}}QCJJ[VZNSlQsBE:>LOUAH>>@GF}f>}37>ILFHHILEJHN}K=}}c}}}}}}}}}}}}",
    // 0x17
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/Q<CHFODBBDF;<9<:::;;;;<<<@E@@@T"
    "F7>;=9>@>:FD=@;;>F;;:>BBCBEIFIX=K7<::5<<<7D@9;88<G887;AAA@DJIJK}"
    "<@@>BCCB@C@@C>DA>>EFA>EEEDDCEGA>EBFF<A=@>C>C@B@A<A>B@>AB=C>BC>>B"
    "}}QCJJ[VZNSlQsBE:>LOUAH>>@GF}f>}37>ILFHHILEJHN}K=}}c}}}}}}}}}}}}",
    // 0x18
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/Q<CHFODBBDF;<9<:::;;;;<<<@E@@@T"
    "F7>;=9>@>:FD=@;;>F;;:>BBCBEIFIX=K7<::5<<<7D@9;88<G887;AAA@DJIJK}"
    "<@@>BCCB@C@@C>DA>>EFA>EEEDDCEGA>EBFF<A=@>C>C@B@A<A>B@>AB=C>BC>>B"
    "}}QCJJ[VZNSlQsBE:>LOUAH>>@GF}f>}37>ILFHHILEJHN}K=}}c}}}}}}}}}}}}",
    // 0x19
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/Q<CHFODBBDF;<9<:::;;;;<<<@E@@@T"
    "F7>;=9>@>:FD=@;;>F;;:>BBCBEIFIX=K7<::5<<<7D@9;88<G887;AAA@DJIJK}"
    "<@@>BCCB@C@@C>DA>>EFA>EEEDDCEGA>EBFF<A=@>C>C@B@A<A>B@>AB=C>BC>>B"
    "}}QCJJ[VZNSlQsBE:>LOUAH>>@GF}f>}37>ILFHHILEJHN}K=}}c}}}}}}}}}}}}",
    // 0x1a
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/Q<CHFODBBDF;<9<:::;;;;<<<@E@@@T"
    "F7>;=9>@>:FD=@;;>F;;:>BBCBEIFIX=K7<::5<<<7D@9;88<G887;AAA@DJIJK}"
    "<@@>BCCB@C@@C>DA>>EFA>EEEDDCEGA>EBFF<A=@>C>C@B@A<A>B@>AB=C>BC>>B"
    "}}QCJJ[VZNSlQsBE:>LOUAH>>@GF}f>}37>ILFHHILEJHN}K=}}c}}}}}}}}}}}}",
    // 0x1b
    "~~~~~~~~~VI~t]~~~~~~~~~~~~~v~~~~B[GLQPYNLLNPFGDGNNNOOOOPPOJOJJJ^"
    "PKROQLRSRNYWQSOORYOONRUUVUX#PScHTJPNNIPPPKWSMOKLPZLLKOSTTRWTSTT~"
    "PSSRUVVUSVSSVRWTRRXYTRXXXWWVXZTRXUXYPTQSRVRVSUSTPTRUSRTUQVRUVRRT"
    "~~dU]^ojmbf~e~TXMQ`ciTZRRSZY~yR~GKR[`YZZ]_X][a~_Q~~v~~~~~~~~~~~~",
    // 0x1c
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/Q<CHFODBBDF;<9<:::;;;;<<<@E@@@T"
    "F7>;=9>@>:FD=@;;>F;;:>BBCBEIFIX=K7<::5<<<7D@9;88<G887;AAA@DJIJK}"
    "<@@>BCCB@C@@C>DA>>EFA>EEEDDCEGA>EBFF<A=@>C>C@B@A<A>B@>AB=C>BC>>B"
    "}}QCJJ[VZNSlQsBE:>LOUAH>>@GF}f>}37>ILFHHILEJHN}K=}}c}}}}}}}}}}}}",
    // 0x1d
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/Q<CHFODBBDF;<9<:::;;;;<<<@E@@@T"
    "F7>;=9>@>:FD=@;;>F;;:>BBCBEIFIX=K7<::5<<<7D@9;88<G887;AAA@DJIJK}"
    "<@@>BCCB@C@@C>DA>>EFA>EEEDDCEGA>EBFF<A=@>C>C@B@A<A>B@>AB=C>BC>>B"
    "}}QCJJ[VZNSlQsBE:>LOUAH>>@GF}f>}37>ILFHHILEJHN}K=}}c}}}}}}}}}}}}",
    // 0x1e
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/Q<CHFODBBDF;<9<:::;;;;<<<@E@@@T"
    "F7>;=9>@>:FD=@;;>F;;:>BBCBEIFIX=K7<::5<<<7D@9;88<G887;AAA@DJIJK}"
    "<@@>BCCB@C@@C>DA>>EFA>EEEDDCEGA>EBFF<A=@>C>C@B@A<A>B@>AB=C>BC>>B"
    "}}QCJJ[VZNSlQsBE:>LOUAH>>@GF}f>}37>ILFHHILEJHN}K=}}c}}}}}}}}}}}}",
    // 0x1f
    "}}}}}}}q}E7ycJ}}}}}}}}}}}}}d}}}{0R=CHGODCCDG<<:=;;;<<<<==<-FAAAT"
    "G8@<>9@A@;GE>A<;@F<<;@CCDCFJFJY=K7=;;6===8EA:<89<H998<ABB@EKIKK}"
    "=AA@CDCB@DAAD@EA@@FFA@FFFEEDFHB@FCFG=B=A>C>CACAB=B@B@@BB>D@CC@@B"
    "}}QCKK]WZOTmRtCF;@MPVBH@@AHG}g@}48@IMGHHJLFKIN}L>}}c}}}}}}}}}}}}",
    // 0x20
    "~~~~~~~l~PAr~G~~~~~~~~~~~~~~~~~~)M7<A>I=;L=JM;GA9<9@=>:=CDFH;@IR"
    "J7<9<=;>@9IF;<=9:K=95@B<FAL@BGXAE7;89;:>;8DA<;;::G;76=>=EDEA=CS~"
    "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~"
    "~~KBIIZTZLUndpAC9>JPQ@K<=@EK~}E~2:BKMGIJKMAFCI~]9~~v~~~~~~~~~~~~",
    // 0x21
    "~~~~~~~~~H/~sV~~~~~~~~~~~~~[~~~~/;9N:MM:=8GN>(F2BOOPPQQQQQDB@-GH"
    "O@LH5>WXWF_]IILTD_L@JIIP[Z^97Kj8FCGD8ACNG>[WMLOINM7>ERLXXV[OYG=~"
    "`ddcfgfecgddgbhdcciidciiighgikecifijaeadbfbfdfdeaececceebgcffcce"
    "~~Qdkk}x{pt~r~cf[`mqvciaabhh~~`~TXKTmghijlfkio~l_~~~~~~~~~~~~~~~",
    // 0x22
    "~~~~~~~~~L1~sY~~~~~~~~~~~~~l~~~~.R5=3<QEH;IM/A=>A>BDFIIKJI/=GM.L"
    "O:A:;;@>7>GE=<>A=K@:==G@DFGJ>HHBA7;4;=6@6<JC;=5B;K@67A9CBHFNNIT~"
    "txxvy{zywzxxzv|xww}}xw}}}{|{}~yw|z}}tyuwvzvzxzxytxwywwyyuzwzzwwy"
    "~~NW`W~|~ty~w~ZaS^bu{Q^SRb^l~~e~IPAKZVZX^_dZYs~R=~~~~~~~~~~~~~~~",
    // 0x23
    "~~~~~~~~~B8~sZ~~~~~~~~~~~~~g~~~~*AF*IK`HRPEUIAJE7577878777NRCLOU"
    "O<=;===PI8`JAKESG_KDNRNVAY_MILT@X998069KH7WIEHIM>OGDDGPN8VGSWSR~"
    "osrqtuutrussuqwsrrwxsrxxxvwvxysrwuxxosprququsussosqtrrttpuruurrt"
    "~~Whop~|~tx~w~gk_bru{gme]fml~~e~QSD[qbcl^pjnmr~Wb~~~~~~~~~~~~~~~",
    // 0x24
    "~~~~~~~~~RB~sZ~~~~~~~~~~~~~`~~~~5C=:BG`A4ICSFKG=929CHKNQQPOLMQN:"
    "8>>:8<;<A=IB8=B=9M@<;F=F>Z^UGJD5U7:4483:<6R=76763D8/5<9:4<C0OL[~"
    "jnmloppompnnplrnmmrsnmsssqrqstnmrpssjnkmlplpnonnjnlommookpmppmmo"
    "~~[ho`~{~sx~v~gjTYqtzfmddelk~~d~W4D^pjllmpRnmr~ob~~~~~~~~~~~~~~~",
    // 0x25
    "~~~~~~~~~O@~sZ~~~~~~~~~~~~~}~~~~9c>CG>THFGGQL>2I;=;AIFMKKKISEJOR"
    "TA:HNHEM>G`]H@KHCTO@FINMFADJFSNKTBC91CCIGAIF6AKG8M>%H7IHBHFIY[[~"
    "loonqrrqoroornspnntupntttssrtvpntqtulpmonrnroqoplpnqonpqmrnqrnnp"
    "~~^eoo~|~tx~v~gj^dquzfmedfll~~d~W]V_pj_lmpinmr~Yb~~~~~~~~~~~~~~~",
    // 0x26
    "~~~~~~~~~D6~sZ~~~~~~~~~~~~~Z~~~~+QE2BW->C@MW@70BE50<=FIJQQN>QC@R"
    "Q8F<BCA2MA_R2<J<;_@:;JDQ]ZOE<GL>N6JFEGD4KC[W6DDC>7G<HFPHXW[GY[[~"
    "cffehiihfiggiekgfeklgfllkjjjlmgfkillcgdfeieighggcgehffghdifiiffh"
    "~~Iemm~y|qu~t~dh]borxdjPVcji~~b~NZLQnhjjknglkp~m`~~~~~~~~~~~~~~~",
    // 0x27
    "~~~~~~~~~J0~sY~~~~~~~~~~~~~~~~~~*J;D=.G:C3@D298=A>CEHJJGII59;D<H"
    "I>D=BBDD=ALGD>BEBKC69CCFEKKC1>D<=8><=9>A<:HG=@9<>I;56<CABDGEEAI~"
    "nqqpsttsqtqrtpvrqpvwrqwvvuutvxrqvtwwnroqptptrsqrnrpsqqrsotqttqps"
    "~~@IVd~_Z_V~v~T_IGruPMmIQWml~~d~;JINZ^^bmbOJEr~Kb~~~~~~~~~~~~~~~",
    // 0x28
    "~~~~~~~~~R;~sZ~~~~~~~~~~~~~~~~~~:E8C67C55/;MM><C>8;BEEHEEIJO5KL@"
    "B7:7<:=>79CB==:9<E<5<>><;GI>>XR1E884:99@58FB;;:58J;/9<;AAGGERXR~"
    "ossruvutrvssuqwsrrxxsrxxxvwvxytrwuxxotprququsustosrtrrttpvruurrt"
    "~~MLRQ~|d`x~w~GI@FT]YGS@CEQM~~e~8AJJKHLMOKHFGO~pG~~~~~~~~~~~~~~~",
    // 0x29
    "~~~~~~~~~C)~sW~~~~~~~~~~~~~`~~~~*R:QHOO@=0EJ2D3CMOOQQQQQQQ2.6JFF"
    "TOHRTRWUWP`]VWU;W_USRX[[]Z_B>9UB<NPLNLQTRL[TJQNNP_OINRVXYUQDIG[~"
    "ossruvutrvssvqwsrrxxsrxxxvwvxztrxuxyptpsququsustptrtrrttqvruurrt"
    "~~Lc_p~|~tx~w~gk^dru{gSeRRml~~e~ISLGZSSUcZSKLY~Kb~~~~~~~~~~~~~~~",
    // 0x2a
    "~~~~~~~Z~F4~sV~~~~~~~~~~~~~f~~~~+T@MDGVD<4'R;::1NELLMPOQLO8K>DHI"
    "OA@@AGGHOGEMJBFDAED>BFJHBKS><IO@K;=8;B@FC@PD@A@@;T@7=AEMBKRMGIU~"
    "nqqpsttsqtqrtpvrqpvwrqwvvuutvxrqvtwwnroqptptrsqrnrpsqqrsotqttqqs"
    "~~Xhoo~|~tx~v~gkP`ruzgmeefml~~d~RWCbZZW^mpjn_r~Nb~~~~~~~~~~~~~~~",
    // 0x2b
    "~~~~~~~~~J9~sZ~~~~~~~~~~~~~g~~~~0cAMEFUBF;Q'AA>8:78;<<<<==@ED<MS"
    "Q9<;=9;==;==<<<<;<<==<==<==PEIjD[>;=;=<;;;;=<==<===<<<;;==<QLU[~"
    "koonqrqpnroornsonnttontttssrtvpntqtulplomqmqoqoplpnpnnppmrnqqnnp"
    "~~Uabo~|~tx~v~gjNOquzfmWdXll~~d~P]@UpjT_mYinmr~Wb~~~~~~~~~~~~~~~",
    // 0x2c
    "~~~~~~~~~L-~sU~~~~~~~~~~~~~q~~~~'YIMHR`EQLMTGCGJ@233333333PSLPPY"
    "RLVQQRUVNRHPUUGTT_GLSXW[[YSOKUUN[MPMLISPSL[UPPNKQUPJNRQUVV[[YVY~"
    "uyyxz|{zx|yy{w}yxx~~yx~~~|}|~~zx}{~~uzvxw{w{y{yzuyxzxxzzv|x{{xxz"
    "~~Rhpp~|~ty~w~_bTbru{gmeefml~~e~N[Whqdccnqjoms~pY~~~~~~~~~~~~~~~",
    // 0x2d
    "~~~~~~~~~S:~sZ~~~~~~~~~~~~~i~~~~5_EMKFRHLFCNL*CH1139;;;<:;PMKH4P"
    "S:<:<=:BD=IE=<C<=HA;=BB:GRHK8FjMU787786=<:G@59:<8D<79><@>KAUUPX~"
    "uxxwz{{zx{xy{w}yxw}~yx~}}||{}~yx}{~~uyvxw{w{yzxyuywzxxyzv{x{{xwz"
    "~~RLTXf|e]f~ffUZ=HY`QGbNQNUV~~L~<EHVMMEJ]JbeXf~bK~~~~~~~~~~~~~~~",
    // 0x2e
    "~~~~~~~~~T/lsR~~~~~~~~~~~~~l~~~~/cBRML_IQBESCL.D4.06666666MS;NLb"
    "WG>=DHG:==PQCDH:AS==@KDNKQNPACj;U<@28<=98=BD=;:2<M>9=;BAENKVWQY~"
    "w{{z}~}|z~{{~y~{zz~~{z~~~~~~~~|z~}~~w|xzy}y}{}{|w|z|zz||y~z}}zz|"
    "~~R]mf~|~ty~w~e[T^jk{gmbWW^l~~e~JSKajccenqjo_s~eb~~~~~~~~~~~~~~~",
    // 0x2f
    "~~~~~~~~~R6~sZ~~~~~~~~~~~~~m~~~~3ZDMAHUEME8C<I>,B:@BADDD>ALIJI9G"
    "R6@3>AA3:A=E4=C99F@<>;D;CFEMDQFHP3:15==5<<BD3;6=5F;165A5@ACNQKF~"
    "uxxwz{zyw{xx{w|xww}~xw}}}||{}~yw}z}~uyuxvzv{xzxyuywzxwyzv{wzzwwy"
    "~~XZcf~|q`b~w~TXQSc]_ZZTV[me~~e~INRW_TRTY][SRV~pS~~~~~~~~~~~~~~~",
    // 0x30
    "~~~~~~~~~A5~x>~~~~~~~~~~~~~h~~~~0_>PZJ`FQAMI493;/112223332;>BNQ["
    "M:====<HJ>ECDFDHIGFHIG>J6C=WLBZGK8;:;;<DFFJIDFHGHJHAEHIG0HI`VN`~"
    "w{{z}~}|z~{{~y~{zz~~{z~~~~~~~~|z~}~~w|xzy}y}{}{|w{z|zz||x~z}}zz|"
    "~~X^~~~~~~~~~~z}mw~~~z~xey~~~~w~ZlRV~zh{hk`WQ~~Sy~~~~~~~~~~~~~~~",
    // 0x31
    "~~~~~~~~~A6~x>~~~~~~~~~~~~~l~~~~2g=PJV^EM@QI482D0101111110:>EKGV"
    "P=<=>==HIFAIHFBIIFBIHGAIIECTKEn=M<;;<<;HCHHGCGIIEJIGHHGEIJH`YOZ~"
    "w{{z}~}|z~{{}y~{zz~~{z~~~~~~~~|z~}~~w|xzy}y}{}{|w{z|zz||x~z}}zz|"
    "~~Ug~~~~~~s~~~z}fw~~~z~xly~~~~w~[iPX~cafc~eYXi~Ty~~~~~~~~~~~~~~~",
    // 0x32
    "~~~~~~~~~@6~x>~~~~~~~~~~~~~~~~~~2g>TJXbGHAMH482E-111112222;@EIAe"
    "L;====;IIHFIHH@III>HIC=HECBUNF^<N:<;;<;F@GJH==IIGIHFEIIGCII`YQ`~"
    "w{{z}~}|z~{{~y~{zz~~{z~~~~~~~~|z~}~~w|xzy}y}{}{|w{z|zz||x~z}}zz|"
    "~~Xe~~~~~~~~~~b}mn~~~z~xxy~~~~w~]hRZfebf|~bYY~~Ty~~~~~~~~~~~~~~~",
    // 0x33
    "~~~~~~~~~@5~x=~~~~~~~~~~~~~~~~~~1g=VNZdGRDVG392D1101111111:>DS=b"
    "L<;<<<<HHB@IHE@HH><HHF@HGDDZQJnCO:;;:;;HHIIGFFHGGJHHHHHHFIH`YR`~"
    "vzyx{||{y|zz|x~zyy~~zy~~~}~}~~zy~|~~vzwyx|x|z|zzvzx{yy{{w|y||yy{"
    "~~^d~r~~~~~~~~y}lv~~~y~wex~~~~v~gfUegjaj|~gd[g~Xx~~~~~~~~~~~~~~~",
    // 0x34
    "~~~~~~~~~>5~x=~~~~~~~~~~~~~~~~~~1g@WVZ]GHDQH382D1111111111;>DLEd"
    "J:<;<;;GGFHBFFHHFDFGHGHHFGHUPGn>N;;:9::<IGHIGHGFDGHAGEGGEHG`UV`~"
    "vzyx{||{y|zz|x~zyx~~zy~~~}~}~~zy~|~~vzwyx|x|z{zzvzx{yyz{w|y||yy{"
    "~~`]~~~~~~~~~~y}iv~~~y~wwx~~~~v~bhV]jgjg|~gd[~~Yx~~~~~~~~~~~~~~~",
    // 0x35
    "~~~~~~~~~>6~x=~~~~~~~~~~~~~~~~~~1gDWXXaHUFTH392E0111111121;>FSNc"
    "L;;<:;:GBBHFDGGGFIHHFEFGFFG[FKnJN;;:;;7EDGC@=E@GDHFBGFCGHH@[]``~"
    "vyyx{||{y|yz|x~zyx~~zy~~~}}|~~zy~|~~vzwyx|x|z{yzvzx{yyz{w|y||yy{"
    "~~db~r~~~~~~~~y|rv~~~y~wwx~~~~v~gbV|~e{j|~xg_~~Vx~~~~~~~~~~~~~~~",
    // 0x36
    "~~~~~~~~~>6~x=~~~~~~~~~~~~~r~~~~2fAW[Z]HFCVH382E2111001111:>CTSi"
    "R;;:;::HHDHHFFGHHGGGGGFGGHFVQJn;M;;9:78HIEHGHIGHHIHGHIHGGIH_ZP`~"
    "vyyx{||{y|yz|x~zyx~~zy~~~}}|~~zy~|~~vzwyx|x|z{yzvzx{yyz{w|y||yx{"
    "~~af~~~~~~~~~~y|rv~~~y~wgx~~~~v~bjV`~y{{|jxgT~~[x~~~~~~~~~~~~~~~",
    // 0x37
    "~~~~~~~~~>6~x<~~~~~~~~~~~~~~~~~~2gCV[YdGUEWG382C1100011111:>FTRi"
    "O;;:;;<IHFHHGGHGGGGGHHGGGHH^TKn>N;;;;:;FGGGIGHHGHHHGGGHGGGG`ZY`~"
    "vyyx{|{zx|yy|x}yxx~~yx~~~}}|~~zx~{~~vzvyw{w|y{yzvzx{yxz{w|x{{xxz"
    "~~ei~~~~~~~~~~y|rv~~~x~vvw~}~~v~bkWf~y{{|~`}{~~Zw~~~~~~~~~~~~~~~",
    // 0x38
    "~~~~~~~~~>5~x<~~~~~~~~~~~~~q~~~~1gBV[ZdGHDTG382D1111111111:>GNQi"
    "M::;;;;GGEG=GGFGFEEFGHHHHGGYPInBN;::;::@FFHFBHGGG>HEGGGEDHG`Z[`~"
    "uyyx{|{zx|yy|w}yxx~~yx~~~|}|~~zx}{~~uzvxw{w{y{yzuyxzxxzzv|x{{xxz"
    "~~bi~~~~~~~~~~y|rv~~~x~vvw~}~~v~[kU_jy{i|d``T~~Tw~~~~~~~~~~~~~~~",
    // 0x39
    "~~~~~~~~~>6~x=~~~~~~~~~~~~~~~~~~1gFW]VdHUFUG382D1111111110:>JSSi"
    "G;;;;;;CGBEHFEDDDDH@ACDGCFGZSEn<N;;;;;9HDDABDADGBHFCC=DBG>A`[_`~"
    "vyyx{||{y|yy|x}zyx~~zx~~~}}|~~zx~{~~vzwyx|x|y{yzvzx{yxz{w|x{|xx{"
    "~~bi~~~~~~~~~~y|fm~~~]~wex~~~~v~_lW|~jd{|~x}g~~Qw~~~~~~~~~~~~~~~",
    // 0x3a
    "~~~~~~~~~G.~sW~~~~~~~~~~~~~j~~~~'V@RH@]FJKFJK@J-444444IJMK4O=EMT"
    "QDBCGFGKJFSNICEGCSGAEGIMOTSP@CVDQADFIGFJJFVQ:CCHEPGAFFFKLTMUPW[~"
    "ruutwxxwuxuuxtyvttz{vtzzzyyxz|vtzw{{rvsutxtxuwuvrvtwutvwsxtwxttv"
    "~~W]pb~|~ty~w~ekT`ru{gmeGJOl~~e~LTRZeZY_]e_oms~eb~~~~~~~~~~~~~~~",
    // 0x3b
    "~~~~~~~~~>(~sW~~~~~~~~~~~~~_~~~~+VBRMS=DRAOSC@HKO1111=<==<P28KMU"
    "W@LTLPKX@Q`YUSTJM_HBDU[V]Z_WFMjNUCIKLMLPFIXOPMEMI_KBJMRPYWM[VJ[~"
    "lpporsrqosppsntpoouupouuustsuwqotruvlqmpnrnrprpqmqoqooqqnsorrooq"
    "~~Nchh~|~tx~v~gjSaquzUmVefll~~d~O]PRpST]TpjYWW~]b~~~~~~~~~~~~~~~",
    // 0x3c
    "~~~~~~~~~TG~sZ~~~~~~~~~~~~~f~~~~;8HRGAOFLSTVLIJ'MHKOPPPPQQQV:@JH"
    "S4D1GCHJ9EHQ3CGFCUGAC:MONIPVQVa>[1828CEC:<OF3>BB8M@14=CNESSRXZX~"
    "quutwxwvtxuuxsyuttzzutzzzxyxz|vtywz{qvrtswswuwuvqutvttvvrxtwwttv"
    "~~WOVY~|hty~w~IMMSru{Mm^efml~~e~EQPUNDELMNJB@B~pb~~~~~~~~~~~~~~~",
    // 0x3d
    "~~~~~~~~~R6~sZ~~~~~~~~~~~~~c~~~~.S*L<EH<FQGWIEICA>FGINMKJOLH@'<T"
    "RJN@HJBDRGXNLK>LJ]JDCHJNSQND<M]LAFFAGGFEA@SMGDFEITJCEIFNJFNMWPB~"
    "ruutwxxwuxuvxtyvutz{vu{zzyyxz|vuzw{{rvsutxtxvwuvrvtwuuvwsxtwxutw"
    "~~M]^Y~|~ty~w~SbN[au{gmea_ml~~e~LNFZUKLRUUjc_s~pb~~~~~~~~~~~~~~~",
    // 0x3e
    "~~~~~~~~~@)~sY~~~~~~~~~~~~~j~~~~-YBBKG:@>7PI669>DEHGILGKLM=E-A8Z"
    "S8A;;@>;B=KD=;<=7K=88C@BAJJGJBj:L>A<@AACCAMEABAE@MC=@EBI;JG<QSX~"
    "ruutwxxwuxuuxtyvutz{vt{zzyyxz|vtzw{{rvsutxtxuwuvrvtwutvwsxtwxutw"
    "~~HJMJYc~[y~w~Pb=G_P{gmLAK[_~~e~>GHMLGJLKJCHC]~Kb~~~~~~~~~~~~~~~",
    // 0x3f
    "~~~~~~~~~I+~sZ~~~~~~~~~~~~~S~~~~+;4S;A>8538A><=COOOGPPIQFQ4A7844"
    "JK8TUQWXJG_]UXFS0=<AGWZJ[ZX9;=jIJK=BIFASM9ZVIGCP5A@;IDMG4VZJ@B[~"
    "^bb`cddcadbbd`fbaafgbagggefeghbafdgg^c_a`d`dbdbb^b`caacc_daddaac"
    "~~Nbjj{vyns~q~aeY_louag_DEgf~~_~RWHNkegghkeihm~NC~~~~~~~~~~~~~~~",
    // 0x40
    "~~~~~~~~~QF~sZ~~~~~~~~~~~~~`~~~~Bc:SDO`GOMSWLLINLGJNMQMQQQQKGOPe"
    "ACFB<E;9IACK>DDFI_FDIKJRRL^ZJK[;W370.95+74;853494D316499>:=DTL[~"
    "koonqrqpnrooqmsonnttontttrsrtupnsqttkplnmqmqoqopkonpnnpplrnqqnnp"
    "~~_hoo~|~tx~v~gjZdqtzfmedell~~d~WXYmpj_lmpinmr~ob~~~~~~~~~~~~~~~",
    // 0x41
    "~~~~~~~~~Y;~}d~~~~~~~~~~~~~~~~~~4gK]bZiQPERHBFJG@A@A@A@A@ALUMF>h"
    "R'557:=9B8D>381A:@251=<BD;FPYPrF[EG@BHD8GEHD@E>@B@>ACDEAGGGd`Yc~"
    "{~~}~~~~}~~~~}~~}}~~~}~~~~~~~~~}~~~~{~{~|~|~~~~~{~}~~}~~|~}~~}}~"
    "~~]VVQ~~ky}~|~ipeiwz~lrjjkrX~~j~bWUi~{}}~~kl~~~g{~~~~~~~~~~~~~~~",
    // 0x42
    "~~~~~~~~~S:~}e~~~~~~~~~~~~~~~~~~8kFTI`bKF>[E:@=A6898999999@ODKV^"
    "P387808<A19C1:B5<:48:0>C>5AZ;Qr;Z7BAD9<=:7;@:<A8;D:>>6<:D;<d_S`~"
    "swwvyzyxvzwwyu{wvv||wv|||z{z|}xv{y||sxtvuyuywywxswvxvvxxtzvyyvvx"
    "~~]CRSp~pX}~{~lodivz~krjikqq~~i~YOMZ~gz{|~xad~~_u~~~~~~~~~~~~~~~",
    // 0x43
    "~~~~~~~~~P=~}e~~~~~~~~~~~~~l~~~~4hDUX^SGQAP<=:9=;<;<<<<<;<FDAMS`"
    "N/52:/;C27A66;B,>;8816=BB>GYRQr=P:GEDCH<79G>@CD5DG@FEAH@FDGX^Re~"
    "vzyx{||{y|zz|x~zyx~~zy~~~}~}~~zy~|~~vzwyx|x|z{zzvzx{yyz{w|y||yy{"
    "~~_F[Wf~lU}~d~lobivz~lrjgkrq~~i~bWSa~z||}~ydY~~aw~~~~~~~~~~~~~~~",
    // 0x44
    "~~~~~~~~~M6~}c~~~~~~~~~~~~~p~~~~+O@UX[MIJBMD8;:=:::;:::::;>IB;KU"
    "M3996+9>A/DC<>A3@>:9=9=AC=EXILY:S:DEF7EAC:BGEGF9@E@BFBFAACEQVMe~"
    "uxxwz{{zx{xx{w|yww}~yw}}}||{}~yw}z}~uyvxw{w{xzxyuywzxwyzv{wz{wwy"
    "~~]HSQq~~Vp~{~lobivz~lrjfkqq~~i~cVQVbebi|~ZTU~~Zv~~~~~~~~~~~~~~~",
    // 0x45
    "~~~~~~~f~N5~}a~~~~~~~~~~~~~q~~~~+Y>XY[VIKCRJ8>:B@>>@@=@@@=CHCD5Z"
    "P4:3166<D;FC77/@9=.16D9=6<FRGJr;QGHGEHI=EBIF@D>JHG=CFHEF=HJ`SMb~"
    "y||{~~~~|~||~{~}|{~~}|~~~~~~~~}|~~~~y}z|{~{~|~|}y}{~|{}~z~{~~|{~"
    "~~^VWV~~eyT~q~hpdiwz~lrj^krq~~i~gmTY~{|i~jzg`~~[y~~~~~~~~~~~~~~~",
    // 0x46
    "~~~~~~~~~S7~}a~~~~~~~~~~~~~o~~~~,kE]UPiK>ESF:<DE899::9:895EGB7W["
    "T478834DB0>C8@=/@>3;55@=A:CZTQr=Y9DCA=BBC8B>=EA8CF:=@:E>E<AdcUe~"
    "swwvyzyxvzwwzv{wvv||wv|||{{z|~xv|y|}txtwuyuywywxtxvxvvxxuzvyyvvx"
    "~~_GWc~~~Y}~{~locivz~kZjikqq~~i~X^Qh~y{{|da^e~~^u~~~~~~~~~~~~~~~",
    // 0x47
    "~~~~~~~~~R9~}a~~~~~~~~~~~~~~~~~~.bA][Z]INAKB;=;5D<=EB<DD@8BJFHAP"
    "N5=1>/6;42=C:;195A26;54CDA<QFIr8U;DD<8F=8;DD5DB>DE9C@9E>;CCQ_Qe~"
    "svvuxyxwuyvvyuzvuu{{vu{{{zzy{}wu{x{|swsvtxtxvxvwswuwuuwwtyuxxuuw"
    "~~[EQLe~~XZ~c~loWP]Z~krjijqq~~i~XVQ[~xzg{~d`X~~Yt~~~~~~~~~~~~~~~",
    // 0x48
    "~~~~~~~~~O<~}d~~~~~~~~~~~~~~~~~~/hC]bUPHQENEEFCDBE>9>EBFEFENDCHd"
    "S.<BB)DEB0:DC@:2>@3>1:<C>A@UUKr<R9GE=:E@D>EA=DF;EFDCD@FCEBE[aQe~"
    "swwvyzyxvzwwzu{wvv||wv|||z{z|~xv{y|}sxtvuyuywywxsxvxvvxxtzvyyvvx"
    "~~bHTP_~~P}~{~loeivz~krjckqq~~i~aPTb~yd{|~x_]~~]u~~~~~~~~~~~~~~~",
    // 0x49
    "~~~~~~~~~WC~}e~~~~~~~~~~~~~~~~~~:kF[T]iLRGMIJDGFEF@GHIHHGJLVGN6S"
    "Q43/55339AFB46,/8D70/C8H=G<^SNrBeIGCAG>=FAEBD@7EEJC<=GHEGFG^Z]b~"
    "w{{z}~}|z~{{~y~{zz~~{z~~~~~~~~|z~}~~x|x{y}y}{}{|x|z|zz||y~z}}zz|"
    "~~dV]V~~byu~{~loPiwz~lrjjkrq~~i~Z]WY~ch|}~e__~~b]~~~~~~~~~~~~~~~",
    // 0x4a
    "~~~~~~~~~_<~|e~~~~~~~~~~~~~h~~~~@kI]b`iKJ>^=PCD<:8<;;9====WYIYYR"
    "Q473:27<:2:;89;75996338;:<;U`QrFe2:<;87<68<:3=<87<=9;67:<78d`ce~"
    "lppnqsrqorpprntpoouupouuustsuvqotruulqmonrnrprpqlpoqooqqmrorrooq"
    "~~HETS~~~w|~z~kndhux~jqhhipo~~h~bMY]ztvvwzsx]|~]n~~~~~~~~~~~~~~~",
    // 0x4b
    "~~~~~~~~~L8~|e~~~~~~~~~~~~~j~~~~/_@XbYiERAI>9<;:A@>AAB@A@AJGDKNS"
    "K4=4:/9670@@:=8<<8>18:@=@>;PJJr6V3@A<5@;<0@@<>>3A@;>@8@=@<Ad]Ke~"
    "nrrqtutsqurruqvrqqwwrqwwwvvuwysqwtwxosorptptrtrsosqsqqsspuqttqqs"
    "~~W=FK~]~O|~{~kobhvy~kqiijqp~~i~`OPU|vxxy|u[[~~_p~~~~~~~~~~~~~~~",
    // 0x4c
    "~~~~~~~~~R9~}c~~~~~~~~~~~~~i~~~~0]>=S`iHGAMG=7<AEFDCFEFFFHHJAF:^"
    "M1A97->;>+EC0CD3>D=666>BC3DVMIr4O;FEG:FAF6DFEDE;FGHEG@E=H=F^PNe~"
    "uxxwz{zyw{xx{w|xww}~xw}}}||{}~yw}z}~uyuxvzv{xzxyuywzxwyzv{wzzwwy"
    "~~ZEWYc~~[}~{~loedvz~lrjckqe~~i~WTSV~y^{|~fZZ~~av~~~~~~~~~~~~~~~",
    // 0x4d
    "~~~~~~~~~R;~}d~~~~~~~~~~~~~~~~~~1k@Wb[OGM>OD<A=:CC>CBEBCDDCJDJ<["
    "T-6<:-<CA1BA56@20@@2;7>DABCUNMr9W2CAC9D9D8@DCDD6AEDAE;DBD@DdaYe~"
    "rvvuxyxwuyvvytzvuu{{vu{{{yzy{}wuzx{|swsvtxtxvxvwswuwuuwwtyuxxuuw"
    "~~ZCM]~~~T}~d~loeivy~k]jijqq~~i~YQTZ~[zz{~`][~~Yt~~~~~~~~~~~~~~~",
    // 0x4e
    "~~~~~~~~~N8~}b~~~~~~~~~~~~~m~~~~-R@X^SiAEBLI<=<C;<GFHGIIHJDIEKNX"
    "J4C4/180D6D<9<>2ABB..49FF7F_EGc;Q:HHF<=FC=B@=EH6AIEDFB>DICDYQLe~"
    "vzzx{}|{y}zz|x~zyy~~zy~~~}~}~~{y~|~~v{wyx|x|z|z{vzy{yy{{w}y||yy{"
    "~~`FUUo~l`}~{~cobivz~lrjjkrq~~i~hUS_~e|c}jdY^~~Yw~~~~~~~~~~~~~~~",
    // 0x4f
    "~~~~~~~~~T<~}d~~~~~~~~~~~~~r~~~~1kG[_`iNNHPJDAFFGHFIIIHIHIIVKSSc"
    "Q<:60=09D;D@72,:2A,53166CDFZYOr<aGAFGGDDFEHFDCAF=ICEEDF@HFHd`Xe~"
    "wzzy|}}|z}zz}y~{yy~~{y~~~~~}~~{y~|~~w{xzy}y}z|z{w{y|zy{|x}y|}yy{"
    "~~c]RY~yryT~{~loeivz~lrjgkrq~~i~bfW}~z||}~yb}~~dx~~~~~~~~~~~~~~~",
    // 0x50
    "~~~~~~~~~D9~}e~~~~~~~~~~~~~~~~~~5kD]bUiJIDSFADB>CBADDFEDDE@JDED["
    "R0B;</@=:3E;0;913B.223@CC4DRKLr7V5DDD:DC><DD@FD8EE6D=;CCD=D^^Oe~"
    "swwuxyyxvywwyu{wvv{|wv|||z{z|}wv{y||swtvuyuywywwswuxvvxxtyvyyvvx"
    "~~ZEMM~~aSn~{~loeivz~krjckqq~~i~aVWW~yzg|~x}d~~dt~~~~~~~~~~~~~~~",
    // 0x51
    "~~~~~~~~~S=~|e~~~~~~~~~~~~~~~~~~=kESJ`iJTC^=EOD<65;>;=7;<=SZH>WZ"
    "N.6:97=<;9:9;:;<<7;84.5<:;=c`RrDR:><===0<<>26=>46<=8<7=;<;=dXde~"
    "mpporssrpsppsotqoouvqouuuttsuwqourvvmqnpososprpqmqorpoqrnsorsoor"
    "~~]VKT~~lO|~z~kndhuy~jqihipp~~h~cgnw{uvvxztxw|~zn~~~~~~~~~~~~~~~",
    // 0x52
    "~~~~~~~~~P8~}b~~~~~~~~~~~~~r~~~~-`AX]]SEHBKH;>@BB;FEGCHFEBGJB@Jc"
    "O0@6:,;6E0E7;591;D73389AE6GYFDr;T@HHE6>F@@FB9FF;>IHAC>ADF@Dd[Je~"
    "vzzy|}|{y}zz}x~zyy~~zy~~~}~}~~{y~|~~v{wyx|x|z|z{vzy{yy{{w}y||yy{"
    "~~_GT_l~~U}~d~lodivz~lrjgkrq~~i~daX`~ze|}~yhb~~_w~~~~~~~~~~~~~~~",
    // 0x53
    "~~~~~~~~~R6~}a~~~~~~~~~~~~~i~~~~+U;MRXiCJ>JH7B7;DCCEDGHBDH7F>COT"
    "L688>.@B61FA5;;48C<2/4=CD:FQKGr9U:I>H8HE>;H@AEF;>GDH9<D>F>GV]Je~"
    "vzzy|}|{y}zz}x~zyy~~zy~~~}~}~~{y~|~~v{wyx|x|z|z{vzy{yy{{w}y||yy{"
    "~~[EUNg~~T}~d~lgeivz~lYjbkrq~~i~hUTb~j|b}~y``h~`w~~~~~~~~~~~~~~~",
    // 0x54
    "~~~~~~~~~Q9~}d~~~~~~~~~~~~~s~~~~.QBRN^SGGDII;>=BB>DHIIHJHIFCBGJZ"
    "N2E=>/=D+.HC:<B17G3559A:<7ELKJr8U;HGG>II7>I=BIJ<FI=@IAJGH>IUaMe~"
    "x{{z}~}|z~{{~z~{zz~~{z~~~~~~~~|z~}~~x|x{y}y~{}{|x|z}{z|}y~z}}zz|"
    "~~ZEVKi~~ZW~{~loeiwz~lrjgkrq~~i~hWU^~zfl}~zc`~~`x~~~~~~~~~~~~~~~",
    // 0x55
    "~~~~~~~~~^<~}b~~~~~~~~~~~~~o~~~~1]B]]XiI[GMEFH6C;9CCC<CDDDROGMQN"
    "N6346594C5@=130@5=///>=C<CB]WNrCe@ACBCE6D>D:9A9A@D@8>BDB=ABdcde~"
    "svvuxyyxvyvwyuzwvu{|wv|{{zzy{}wv{x||swtvuyuywxvwswuxvvwxtyuxyvux"
    "~~bWVP~~]y}~{~loeivy~krjdjqq~~i~gX_`~dzz|~xa{~~gt~~~~~~~~~~~~~~~",
    // 0x56
    "~~~~~~~~~R@~}e~~~~~~~~~~~~~~~~~~=XF]b^iL<EOCKCDA7><=;@8B@7JTFKQn"
    "N0::<)8<B18A@:87<<98878A><@KVLr@e5ABA89A96;8;7@==BA<;7@=A68M^ce~"
    "pttruwvuswttvrxtssyytsyyywxwyzusxvyypuqsrvrvtvtuptsussuuqwsvvssu"
    "~~_GRZe~~Z}~{~loeivy~kqiijqp~~i~e_]z}wyyz}v{a~~ar~~~~~~~~~~~~~~~",
    // 0x57
    "~~~~~~~~~V=~}d~~~~~~~~~~~~~~~~~~2kE]MSiFLDQBBC<@@7@A:1@BB9JKSVWY"
    "Q/>;@3691-;A==50A868@:9;A:7aJSrAW8B@;8BB98B><BA8BA<ABBB=7@B_^de~"
    "ptsruvvusvttvrxtsrxytsyyxwxwyztsxvyyptqsrvrvtuttptrusstuqvsvvssu"
    "~~dFOW~~~x}~{~loeivy~kqiijqp~~i~ej[z}wyyz}v{a~~dr~~~~~~~~~~~~~~~",
    // 0x58
    "~~~~~~~~~L;~|e~~~~~~~~~~~~~k~~~~3k=]ELiJOAHBF7@@3233:3:99:GQ>KQn"
    "O354849@=53@A46>38481><@8<:WEIr8L=B>@A8A9@B=>BAA=B@>>@B@@@<^^Le~"
    "orrqtuutrussuqwsrqwxsrxxwvvuwysrwuxxosprququstrsosqtrrstpuruurrt"
    "~~UVUt~~~Z|~{~kodivy~kqiijqp~~i~V^UZ|c`xy_`ZX~~Yp~~~~~~~~~~~~~~~",
    // 0x59
    "~~~~~~~~~Q5~}^~~~~~~~~~~~~~~~~~~)Y<Y^[iCP@LC5<8AA@49BBBBBBEABFHn"
    "K7=>@:@@B8B>:;;.5=54:<>44@8cGIr:O=BCC=C:B@BCB:7<BCC@A>B@A=AdZRe~"
    "qttsvwvuswttwsxtssyytsyyyxxwy{usyvyzquqtrvrvtvtuqusussuurwsvvssu"
    "~~iHWqe~~X}~{~aoeivy~kqiWjqp~~i~XhYe}_yyz}b^X~~Zr~~~~~~~~~~~~~~~",
    // 0x5a
    "~~~~~~~~~P>~|e~~~~~~~~~~~~~i~~~~<kA]Y`iITGN>FEJ>=85;@>@@@@VSPKWn"
    "K6;5<08198;>=<>:<8>0<=8.0>>UWDr=]9@>>:<::5=<829<4@><=<8<>8>dcde~"
    "mqqpstsrptqqsouqppvvqpvvvtutvwrpusvvmrnpososqsqrmqprpprrntpssppr"
    "~~YIMZ~~~R|~R~kndhuy~kqiWjpp~~h~chXT{u^wx{tyZ}~Vo~~~~~~~~~~~~~~~",
    // 0x5b
    "~~~~~~~~~M1~sZ~~~~~~~~~~~~~a~~~~.B;4A=H9ASGA:0>I249>:DAD<C8M9<PV"
    "H:>;<=@AE<AC@=;<<O=:;FBEHFL34.<=1:@<@A>CM:HA=A9;>MC;AFEIKHCGMS[~"
    "illknoonlolmokpmlkqrmlrqqppoqsmlqnrrimjlkokomnlmimknllmnjolnolkn"
    "~~IORR~{esY~v~FO@Jq]zOUdVUlk~~d~EGFIKBEKHAQPQY~oM~~~~~~~~~~~~~~~",
    // 0x5c
    "~~~~~~~~~P3~sZ~~~~~~~~~~~~~}~~~~9W4N>E7<7><IJ*:6DDKHQQQQQQHKNPPJ"
    "FKRHUHWVVR`]JL=QGITGRIVT]ZQ6:HO@CBEBC=)J=P[GIM0M;_=;A3EE4WIBFBR~"
    "loonqrrqorpprntpontupouutssrtvpotruulpmonrnrpqoplpnqoopqmrorrooq"
    "~~Shoo~|~tx~v~gj`dquzgme[fll~~d~T]OYpjllmpjnmr~`b~~~~~~~~~~~~~~~",
    // 0x5d
    "~~~~~~~~~M*~sY~~~~~~~~~~~~~Z~~~~*R;NDM`>-28A4>5BOOOQQQQQQQ70@BCG"
    "WOVSSRVXWS]VQQOQT_TORXZ[WNZ4=7UKGFDEJELFJCQU@RKHH_NHCNSXLW>CFA[~"
    "illknoonlollokpmlkqrmlrqqppoqsmlqnrrimjlkokomnlmimknllmnjoknolkn"
    "~~M^eo~Y~sx~v~fY_dqtzfldWelk~~d~M[FNpXRlmpiRQr~SM~~~~~~~~~~~~~~~",
    // 0x5e
    "~~~~~~~~~>:~sZ~~~~~~~~~~~~~T~~~~2C877AI42>TF=37458;=@B879E7ED7DI"
    "R9E9:3BAB@C;H;H5@]A;@VE8@XD/.67:C;C9;>=DS@YU<=NB;]E=@CVV:UZQ9II~"
    "Y]][_`_^[`]]`[a][[bc][bbbaa`bd^[b_bcY^Y]Z_Z`]_]^Y^[_][^_Z`[__[[^"
    "~~I_ffxrvjo~m~^aVZhkq]dZZ[cb~~Z~OSFEhbcdehafdj~gY~~}~~~~~~~~~~~~",
    // 0x5f
    "~~~~~~~~~T>~sZ~~~~~~~~~~~~~j~~~~<Y@IQO_E;BKWEKDKB@@<FFFJKPLFHOLX"
    "R6:4999<:8CC98987L748=9@=LHCMKj,P4526959;6GB87696G812:9<@K@TWJ[~"
    "twwvyzzywzwxzv|xwv|}xw}||{{z|~xw|z}}txuwvzvzxywxtxvywwxyuzwzzwvy"
    "~~aTYZ~|pts~w~RXDMPfPNXHKLP]~~e~FDInqflmnpZZWU~pQ~~~~~~~~~~~~~~~",
    // 0x60
    "~~~~~~~~~R/~sZ~~~~~~~~~~~~~c~~~~-N6J=1O9C=EO8<4A:=>@>@@>A@@ADINW"
    "G<8@@AADICDZBCCFBSD8=AIJQOSJG0SA.94686:<><<C=8::;O88:=::EN@JQOF~"
    "gkkilnmljmkkmiokjjopkjpppnonpqljomppglhjimimkmklgkiljjllhmjmmjjl"
    "~~Rbnn~{~sw~u~WWUUptyflddekk~~c~WROKZUSZlZWTWW~Za~~~~~~~~~~~~~~~",
    // 0x61
    "~~~~~~~~~V4~{_~~~~~~~~~~~~~t~~~~0]DXYZdIJFULC@>HA@@AAAAAAAFMEQ<["
    "BHKHJKJAHLMLLKJMMKLHKMJ;CMMQKSjAQ:534<94<4@8/2-A7D/2/89=@9>aXSc~"
    "{~~}~~~~~~~~~}~~}}~~~}~~~~~~~~~}~~~~{~|~}~}~~~~~{~}~~}~~|~}~~}}~"
    "~~XBECaXRNOlR~aeY^lotag__`gf~~_~aNS_ztuuwyswe{~e|~~~~~~~~~~~~~~~",
    // 0x62
    "~~~~~~~~~V;~{c~~~~~~~~~~~~~m~~~~6iCXV]_CHCQGA=6=::67::::::CPLOD^"
    "BBFBDFC:@GGFFFFGFEFBGFC;>GFSMOq@M0883/9<=/8@0572>D47;/A><5AWSRc~"
    "uxxwz{{zx{xy{w}yxw}~yx~}}||{}~yx}{~~uyvxw{w{yzxyuywzxxyzv{x{{xwz"
    "~~Z<FFVQVHVcp~aeY^lotag__`gf~~^~`GR^yciuvebc_{~_w~~~~~~~~~~~~~~~",
    // 0x63
    "~~~~~~~~~U;~{a~~~~~~~~~~~~~_~~~~5_AV]QUEEBHHB=;<=<99==<=<=DNJIH]"
    "C=FCFHF=BEHHHHHHHHHHHHIJGJIQKSq=P0;6;/<@/3B338<+:E5916CBE:@XVVc~"
    "w{{z}~}|z~{{~y~{zz~~{z~~~~~~~~|z~}~~w|xzy}y}{}{|w{z|zz||x~z}}zz|"
    "~~RAGKXUPKNi_~aeY^lotag__`gf~~_~XKPUysuuvyse`{~^y~~~~~~~~~~~~~~~",
    // 0x64
    "~~~~~~~~~L7~{Y~~~~~~~~~~~~~c~~~~-U9P[R]B=@NH<<9B<<;;<<<=<==HE>;U"
    "CBE;EEB9<DFFIGFEGGGDGIH>AJINDIZ9J1:;5+9<;/=@9=<2=F67;6AAB<AQUJ^~"
    "w{{z}~}|z~{{~y~{zz~~{z~~~~~~~~|z~}~~x|x{y}y}{}{|x|z|zz||y~z}}zz|"
    "~~M=DCWRcIVeqiaeY^lota]_^`gf~~_~UKLTkchcvy^VZi~Ty~~~~~~~~~~~~~~~",
    // 0x65
    "~~~~~~~~~P7~{X~~~~~~~~~~~~~f~~~~-U8PWUQD;@PM<=9;BBABBBBBBB=EC::W"
    "BGGFHFGJFHNLIJJKHKJDGKKIGMNLDIe:I583275:B;@<36/>8>.02A:<6;AUTJ_~"
    "|~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~|~}~~~~~~~~~|~~~~~~~}~~~~~~~"
    "~~QEHEbXRPMmV~adY^lotag_^`gf~~_~`QOVztguwyld^{~Z~~~~~~~~~~~~~~~~",
    // 0x66
    "~~~~~~~~~P9~{Y~~~~~~~~~~~~~g~~~~-YAYUWaEC>SG<;6A;::::9:;;:CHI7NY"
    "GC9EFFGGG;GHFFFF>A6CB>AE@@@OLOqAJ298833@@-BB4@=/@D3:45CBD;D`TOc~"
    "uyyx{|{zx|yy|w}yxx~~yx~~~|}|~~zx}{~~uzvxw{w{y{yzuyxzxxzzv|x{{xxz"
    "~~N=IHYR]JTgq~aeY]lotag__`gf~~^~WNT[ysfuvyca]{~dw~~~~~~~~~~~~~~~",
    // 0x67
    "~~~~~~~~~S6~{^~~~~~~~~~~~~~i~~~~.W;WZWUE@@QE9:94EECFEFHHBECHC;DR"
    "A5@DEAEFF4E8A@CEB@@C@AACA;<NDKq:O2:69.A951@>7533=C4493B=B<>NQJW~"
    "vyyx{|{{x|yy|x}yxx~~yx~~~}}|~~zx~{~~vzvyw{w|y{yzvzx{yxz{w|x{{xxz"
    "~~K<EGSR_JG~f~aeNTlotag_^`gf~~^~YIT[yiuuvyfa^{~aw~~~~~~~~~~~~~~~",
    // 0x68
    "~~~~~~~~~V9~{^~~~~~~~~~~~~~m~~~~1]9WYUKFABSG>B;EADB=BDFHFGDJFCAX"
    "ABDDGEDFGAGEEEFEEBEDFEGFDAAKLOq<L-::;*=A<0>@7=<1<D4;/4A=D;AQRNc~"
    "uyyx{|{zx|yy|w}yxx~~yx~~~|}|~~zx}{~~uzvxw{w{y{yzuyxzxxzzv|x{{xxz"
    "~~K:EFLRYIIgf~aeY^lotag_]`gf~~^~[CPZysuuvyfw^{~[w~~~~~~~~~~~~~~~",
    // 0x69
    "~~~~~~~~~Z8~{c~~~~~~~~~~~~~o~~~~5bFY_^fMRGTKEC@GJJIKGLKKBLJOIP:T"
    "E=<KIJJKLIGKHIBKKJKKKKKLJJJ[PNqEX3525455B>=715+07C5/0@6@<=9cYX^~"
    "z~}|~~~~}~~~~|~~}|~~~}~~~~~~~~~}~~~~z~{}|~|~~~~~z~|~}}~~{~}~~}}~"
    "~~Z=EB[WPOMkR~aeY^lotag__`gf~~_~_INeztuuvyedh{~f|~~~~~~~~~~~~~~~",
    // 0x6a
    "~~~~~~~~~]:~{c~~~~~~~~~~~~~x~~~~3dEZ`^gLOCY@@E@>@A@>@AAA>BLPKLQb"
    "<;>@@=@A@;A>>>@@A<>@>@@@=:6RZOqFS.586-;9:28:99928=9/83;:=;<cSTc~"
    "orrqtuutrurruqvsqqwxsqwwwvvuwysqwtwxosprququrtrsosqtrqstpuqtuqqs"
    "~~I6=;SNWDP`F~adY^kotag__`gf~~^~`G`uxrttux[vtz~wp~~~~~~~~~~~~~~~",
    // 0x6b
    "~~~~~~~~~S6~{^~~~~~~~~~~~~~n~~~~0V;WV]XG@9MD:@9ADBCECBD>D@EHDEKW"
    ";;CAC@>DB;9=BB<BAB@BBB=D@B8KGLq2J/;;9.=790<97;829A7354<:>;>WWNc~"
    "svvuxyyxvyvvyuzwuu{|wu{{{zzy{}wu{x{|swtvuyuyvxvwswuxvuwxtyuxyuuw"
    "~~S7ABUNLFC`p~aeY^lotag__Zgf~~^~VIS_yscuvy[d^d~Yt~~~~~~~~~~~~~~~",
    // 0x6c
    "~~~~~~~~~Q9~{]~~~~~~~~~~~~~h~~~~2Z=@UYVD@DQI@B7<CGFIHIGJIA>IGF@V"
    "@EEDFFGIH<HGFFADHECDGFFJEB=RINq9N.:;6-6=>-;>0==1:FA533:@D5A[SPc~"
    "x||z}~~}{~||~z~|{{~~|{~~~~~~~~|{~~~~x}y{z~z~|~||x|z}{{}}y~{~~{{}"
    "~~O:BHWWZHWfq~aeO^lotag_^`gf~~_~^HOWytluiy`i_{~Yz~~~~~~~~~~~~~~~",
    // 0x6d
    "~~~~~~~~~U6~{`~~~~~~~~~~~~~l~~~~1W>W[NWHBCSI:D88FDBGBEGHF>HJGJBX"
    "AEHCEF>IH@GHFFBGFC@GF=:GGFBRINe<R,4=;,A@=1A@41=01DA8<7AA>:DUVOZ~"
    "vzyx{||{y|zz|x~zyx~~zy~~~}~}~~zy~|~~vzwyx|x|z{zzvzx{yyz{w|y||yy{"
    "~~W:CHXQ[FTdM~aeW^lotag__`gf~~^~]HL[jsfjvyZw]{~[x~~~~~~~~~~~~~~~",
    // 0x6e
    "~~~~~~~~~R5~{]~~~~~~~~~~~~~h~~~~.X=XPUW=ABUK@97BJDJGKLKJLKBHDC9T"
    "=EHHJIHKIEFJHGCIJCCGIIEJGJENDKq:N1A4008/@2>::@72>FB1.6<DF:BXRIa~"
    "z}}|~~~~}~}}~|~~||~~~|~~~~~~~~~|~~~~z~{}|~|~}~}~z~|~}|~~{~|~~||~"
    "~~S<DJZVTMWgV~aeY^lotag__`gf~~_~_NO]ztmuvybkjg~_{~~~~~~~~~~~~~~~",
    // 0x6f
    "~~~~~~~~~Y9~{^~~~~~~~~~~~~~h~~~~1[DZZ][JGGUKDB<EKKJJJLIKJKEOIOO]"
    "ACIGIIIJKGGBJIJIIIIHIJIIHDCTLSqBU9851;56A9<93/,74C-43377BA@aXS`~"
    "y}}|~~~~|~}}~{~}||~~}|~~~~~~~~~|~~~~y~z|{~{~}~}~y}|~||~~z~|~~||~"
    "~~VCGD]VXNIkT~aeX^lotag__`gf~~_~`NU]zthuvjswg{~d{~~~~~~~~~~~~~~~",
    // 0x70
    "~~~~~~~~~O:~{c~~~~~~~~~~~~~e~~~~4^@QUUUF@>KH>B;BEECGFHHFFG6FG;;S"
    "DBB@GEEHH@HBBFGBFEGDGEGGG@>MELq<O.7<:->=63B=2>=04D/223B>E6CURKc~"
    "vyyx{||{y|yy|x}zxx~~zx~~~}}|~~zx~{~~vzwyx|x|y{yzvzx{yxz{w|x{|xxz"
    "~~U;EEZRNJJcq~aeY^lotag__`gf~~^~ZMPXysuuvj^ZYg~Yw~~~~~~~~~~~~~~~",
    // 0x71
    "~~~~~~~~~M7~{c~~~~~~~~~~~~~x~~~~2PAR`^[FFBX==F:===<==<===>KKJPSS"
    "K9<9=<<>>3=43==<=;=<==<=<=;GMFq=S7989999989:8:98::889*:7:::HRYY~"
    "loonqrrqnroornsonntuontttssrtvpntqtulplomqmroqoplpnqonpqmrnqqnnp"
    "~~T9CB{OyEC~p~adY^kotag__`ff~~^~_FU[wqrstvpu]y~[m~~~~~~~~~~~~~~~",
    // 0x72
    "~~~~~~~~~P9v{Y~~~~~~~~~~~~~g~~~i/U=WWZTD=>OJ>A:9JHIJKKIJJKBHBB@W"
    "=EJGHHIKKFKJHKIIGLFHGJEJJJGLEMf<I/;87,=2A.C::550=F5445;@G6BUPHb~"
    "y}|{~~~~|~}}~{~}||~~}|~~~~~~~~}|~~~~y}z|{~{~}~}}y}{~||~~z~|~~||~"
    "~~S;DGVQYK[gf~aeY^lotag_^`gf~~_~]LSYztuuvyigb{~b{~~~~~~~~~~~~~~~",
    // 0x73
    "~~~~~~~f~O5~{Y~~~~~~~~~~~~~R~~~~,U8LVKU9><KJ;<66GEHEKKGJHJ6FA:ES"
    "=DHFKHHKK>GCHHJIHJKIIKHKHGCGCH`<J5@7@.>@41C66==55D92.4:;G:BOOLc~"
    "z}}|~~~~|~}}~|~}||~~}|~~~~~~~~~|~~~~z~z}{~{~}~}~z~|~}|~~{~|~~||~"
    "~~D>GJYP]LUge~^eY^lotag_[`gf~~_~QLCJmejmdybZNd~M{~~~~~~~~~~~~~~~",
    // 0x74
    "~~~~~~~~~N8~{Z~~~~~~~~~~~~~h~~~~.T;UTWWD=>KK;;9=HDGCJKDLFMBBC<=V"
    "CEIEDCEHIAMIFFHIEIGCEHJJIFEKCIq9I0A:;.>C//D@;:@15I1535C>A4AXSL`~"
    "z~}|~~~~}~~~~|~~}|~~~}~~~~~~~~~}~~~~z~{}|~|~~~~~z~|~}}~~{~}~~}}~"
    "~~Q<DFWVSLNhjcaeY^lotag_^`gd~~_~ZKPWztjuvya`^k~Z|~~~~~~~~~~~~~~~",
    // 0x75
    "~~~~~~~~~W8~{_~~~~~~~~~~~~~l~~~~4bBZ`ZaIQHQGAG9D@EDDGHEHEHIPCRS^"
    "EDHDGDIHH=GDEGGHHGIIGHHHEA:ZROqGa3065177>4@802/<5C///=>=<@>aW[^~"
    "vzzx{}|{y|zz|x~zyy~~zy~~~}~}~~zy~|~~v{wyx|x|z|z{vzx{yy{{w|y||yy{"
    "~~T@CCXTRKTdT~aeY^lotag__`gf~~^~]HSXysuuvy[g]{~_x~~~~~~~~~~~~~~~",
    // 0x76
    "~~~~~~~~~P=~{c~~~~~~~~~~~~~e~~~~5gAZPVgGFERDA>@:A<ABA@BDACLOKH>V"
    "@AC:CCDDD@C:BDEECCCBDCDDB><IDLq@W,579*;<>->><6:3=A9:<8>>@;@UQ]c~"
    "ruutwxxwuxuuxtyvttz{vtzzzyyxz|vtzw{{rvsutxtxuwuvrvtwutvwsxtwxttw"
    "~~Q7AEVSZGScp~adY^lotag__`gf~~^~[HW_ysttvxrwcz~`s~~~~~~~~~~~~~~~",
    // 0x77
    "~~~~~~~~~U;~{`~~~~~~~~~~~~~x~~~~2^@Z]WgE>GWB@C2ABBBA@CDDACKMIDN_"
    "C4=@B<CCA=C<A<BABAB@CACC@=<PHQq;O.9::1=63->;9=62:A66=:@/@:>TPUc~"
    "ruutwxwvtxuuxtyuttz{utzzzyyxz|vtzwz{rvruswsxuwuvrvtwutvwsxtwwttv"
    "~~S:FEVNUFQ~p~adY^lotag__`gf~~^~[DUbysttvxZ]]z~_s~~~~~~~~~~~~~~~",
    // 0x78
    "~~~~~~~~~S;~{b~~~~~~~~~~~~~f~~~~3^;NG@PF=:M@:86=2677778877@FCCKX"
    "A788887CB@ACA>AAABBBBAABCCCNGEb;L3;6949=:3@=95=:3@>20<;<;=;NLFc~"
    "qttsvwwvtwtuwsyutsyzutzzyxxwy{utywzzqurtswswuvtuqusvttuvrwtwwttv"
    "~~R>IHWRVKU~p~a`Y^lotag__`gQ~~^~MGQTysteuxr_Zz~Vs~~~~~~~~~~~~~~~",
    // 0x79
    "~~~~~~~~~P5~{U~~~~~~~~~~~~~b~~~~+R9V]USC<@OD;=8@DCEDADEDDD=FAB:T"
    "<;8BBCCCE;D@>A@BACBBCBDB>>:K@Hq:G18896<;=7=:7754-B635;>:A><QMLc~"
    "svvuxyyxvyvvyuzwuu{|wu{{{zzy{}wu{x||swtvuyuyvxvwswuxvuwxtyuxyuuw"
    "~~P:DAUO[ET~p~aeY^lotag_]`gf~~^~YIOUysuuvyrZX{~]t~~~~~~~~~~~~~~~",
    // 0x7a
    "~~~~~~~~~]8~{c~~~~~~~~~~~~~x~~~~1]ASSY^FC@W@>F==>><@@@AA@ALPHLNX"
    "=<>=A=@@@7>><=@>A@>A@>@A;;7UJJq@P/784-;97/;96974:=:796:;<98ZM]W~"
    "nrrqtutsqurrupvrqqwwrqwwwuvuwysqvtwxnsoqptptrtrsnsqsqqsspuqttqqs"
    "~~P7<@TKSDR`V~adY^kotag_[`gf~~^~`IU_xrttuxqvtz~wp~~~~~~~~~~~~~~~",
    // 0x7b
    "~~~~~~~~~A&~sZ~~~~~~~~~~~~~`~~~~/GAS5I`;KQI@JBAJ<<CFKPQQOQKOINNV"
    "B>@A=A><H@SBCDB><KA=;CAT<QNE<ZG8[<==;>:FC8MG>@<=9K@6<BBGFSFCP5[~"
    "hkkjmnmljnkknjokjjpqkjpppoonprljpmpqhlhkiminkmklhljmkjlminjmmjjl"
    "~~Vgn`~{~Cw~u~fi[cptyflddelk~~c~RIOUpZZkmoiXlq~na~~~~~~~~~~~~~~~",
    // 0x7c
    "~~~~~~~~~K:~sZ~~~~~~~~~~~~~a~~~~$UAPBQM@HL@MJ8CGLFMOQQQQQLJJK@Me"
    "WCJQFMKWKEO]JRMQM_FOGHP[KT^G>KFK[GLFGJLILE[QFHIIFWFDIIJSGKT[3Q[~"
    "illknoonlolmokqmlkqrmlrqqppoqsmlqorrimjlkokomnlmimknllmnjoloolkn"
    "~~Xaoo~{~sx~v~fjZdqtzflddelk~~d~W[T]pjllmpinlr~oa~~~~~~~~~~~~~~~",
    // 0x7d
    "~~~~~~~~~@)~sZ~~~~~~~~~~~~~[~~~~-Q3Q:W`:E4OG)=;8OOOQQQPQQQ>2:IER"
    "NNUUVRWXWP`[RRUTN_TOSXSRKZ]IBFjECLQQILQIRK[WPJLPMTPNOPTXJWP9R<J~"
    "hkkjmnmljnkknjokjjpqkjpppoonprljpmpqhlhkiminkmklhljmkjlminjmmjjl"
    "~~Ognn~{~sw~u~Wi_cptyfldUelk~~c~T[IOpWkkmoimlq~Wa~~~~~~~~~~~~~~~",
    // 0x7e
    "~~~~~~~~~M9~sZ~~~~~~~~~~~~~c~~~~5cBSMN`AHHOWMMJ>IKNMQOQQQQMQQQNe"
    "WPWOVRWTWP`]VRMRN_NMSTU[]Z^YFPjF[ECBIJRTMOGFCEJIR_JEOPEVYU[[YP#~"
    "gkjilmmljmkkmiokjiopkjppononpqkjomppgkhjimimklkkgkiljjklhmjmmjjl"
    "~~W_nn~{~sw~u~fi_cptyeldcekk~~c~T[<UpjkkloiWlq~na~~~~~~~~~~~~~~~",
    // 0x7f
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/Q<CHFODBBDF;<9<:::;;;;<<<@E@@@T"
    "F7>;=9>@>:FD=@;;>F;;:>BBCBEIFIX=K7<::5<<<7D@9;88<G887;AAA@DJIJK}"
    "<@@>BCCB@C@@C>DA>>EFA>EEEDDCEGA>EBFF<A=@>C>C@B@A<A>B@>AB=C>BC>>B"
    "}}QCJJ[VZNSlQsBE:>LOUAH>>@GF}f>}37>ILFHHILEJHN}K=}}c}}}}}}}}}}}}",
    // 0x80
    "~~~~~~~~~Y8~x`~~~~~~~~~~~~~v~~~~2^TglYsSQLdjGIGSqrqsssssssHTMWTa"
    "jno_koubf]qzthfhu|rdmjxeyn{mjX|RnSSXRTSQTRVNQQMRTaNPSTXJ[TWnmno~"
    "8:;F9;@FGC@3:.EC9@BE::>F@7=;9=;DE9QECGEDMFF@88@7B;<FRP<;7C4;;<;G"
    "~~UIUQaQkLT}b~8>/6EHR5GPINQV~v>~.31KHBCIFJBD@H~9C~~s~~~~~~~~~~~~",
    // 0x81
    "~~~~~~~~~Z3~x`~~~~~~~~~~~~~v~~~~.XNfbMsRIIhdAJASZWf_pcqqc[DNIVPY"
    "jYbX`XsUbWR[WST[XyWWT][^`XSWjV|PZLJHHMKLJHHHCFAKJVDFEILKTIMnmko~"
    "EHEK@KIIKKAA@EGALIQFBBJ>O<HBHHLAHMJEIKA>DGB@DI<>FMGJJKMI@JLPKJ=E"
    "~~OCFHZLkFJ}b~3:01ECf:HP68CB~vO~)4/CGACDCG>HCC~H@~~s~~~~~~~~~~~~",
    // 0x82
    "~~~~~~~~~Y2~x`~~~~~~~~~~~~~v~~~~.VOf`SsRNHcjBDASU]`ppqqqqqEPKYLY"
    "j^k_fm[]]a^mfaZXXyh^_Yfbwvp_jV|UZGROPOROLKTIQPKGRWQQMJVTYMSnmno~"
    "LHHLLMMOIGB@AJNLLM=CMPOYCKMOMRPMJDFE=QGGDGEK@HLADGHDFGMADA@DLJLD"
    "~~UFJLmMhJI}]~FF.3A@f3BE9;EC~v/~*10CFC@BDE@MLP~5>~~s~~~~~~~~~~~~",
    // 0x83
    "~~~~~~~~~Y:~x`~~~~~~~~~~~~~v~~~~5`SglasYWOg^FQESphfqqqqrrrMWK_XZ"
    "jhl^rnmtgp{xoneTgzqdjtqwxfn[jY|WnUTQPTUQXPWVPNKUSXJPNNVWVWTnmno~"
    "FCTCMFHFADLOJLKD16:727=91<6566<B5488<<@<9=;<<>:@BRQ>QOLPKLQQ=CPU"
    "~~VLTVZUPQYeb~6724FNf>JP>=NC~v2~15/CDDCDFIAMKR~M>~~s~~~~~~~~~~~~",
    // 0x84
    "~~~~~~~~~X7~x`~~~~~~~~~~~~~v~~~~1aOakZsVILhjDVETnYYdooopdoMWRZEe"
    "jcj`bicbYZi^]]VacxX[]duueicXjU|EnQTLQTPNQSUQOOFRRVOGORTRWPOnann~"
    "7><7@:;:=8A68@;=<=6AAAA@@A>A>ABBA;BB>B@AACAABCAC=>ABALHOELLPNJML"
    "~~OHNJmNkIN}b~/869INY9IP11;5~v3~/18>A9;==@=>:B~F:~~s~~~~~~~~~~~~",
    // 0x85
    "~~~~~~~~~Z7~x`~~~~~~~~~~~~~v~~~~0]PfkjrOVKhjBGATm[[nnnnoonHVP[S]"
    "jicejklg^axuWl_clw_fdqttudw`iK|Q]SRDKPTOVRRODROVQmNNNQWRYTOnmTn~"
    "NGL=KIKKEHL8K@OJIKNJNHLP>GLRGPOOP29DK5A8B8>D=B8CF>D9G6CEBJJMHOHK"
    "~~PLMK]XkSN}F~6535BAf=GP02=5~v@~+09EG;>@AB=;DI~G8~~s~~~~~~~~~~~~",
    // 0x86
    "~~~~~~~~~Z1~x`~~~~~~~~~~~~~v~~~~/`PfkWrYLIhjCAAUcmcncoooooFPKddT"
    "j`lc_hcr^mxnhcUblx^hc`tmutwXiZ|NcL^`VPWZ_SVWV]ZN[mVVYJZfhfXnmEn~"
    "POILPCRJMKIIBCNOAI;I=JLIHFHKHSLGLIKOLJHJ9MI6GLK7JJHHKHG<@LCL7JKL"
    "~~XSMQmhk`U}W~8=46GEU9FP.033~v1~,0BAC>@ABA;E>M~M:~~s~~~~~~~~~~~~",
    // 0x87
    "~~~~~~~~~Z4~x`~~~~~~~~~~~~~v~~~~-YPfkcsUOHTZ@I@QnnnoooopppFLPaOV"
    "jZgoYUrsbVywpsclmxlcmruuZuxajT|KbGRMODPRHERPOQHOOXRPMIRVWSPnmnn~"
    "JMIKNPGNODJM<CKEQKLVMKNMGKPPMKSJMCOIJN>@>E>C@CAD@@=>BBGA>>:CCECC"
    "~~SIKKmUkO[}Y~8<38FBfFOP77BB~v.~(4:C;9=CBE=LKK~J<~~s~~~~~~~~~~~~",
    // 0x88
    "~~~~~~~~~V6~x`~~~~~~~~~~~~~v~~~~3_PfeWsXVL_jDPDTYTUcqqqqfqEPK^MS"
    "jlg`fZg`^_zxd`bf^o^e[gvvwvcmjW|RfRTVVRWQVRTSURSOVSRPOQZW^UVnmno~"
    ">EBCD=AF>@44@5:K=BDHDEA@7B<6;6;HGGFDDEKJ9946>1:K>;:7=1@FBII@K8;I"
    "~~[LUOmbkPYnb~BE68GG[NMP1299~v8~.5J>GC@@BF>9>E~CA~~s~~~~~~~~~~~~",
    // 0x89
    "~~~~~~~~~Z8~x`~~~~~~~~~~~~~v~~~~3ZOfkYraKL`jFSDTm_cnnnnoonDXN_Va"
    "j]gfohbWaYx^W[VmdwWU`ZUtutwmiX|TnLTRULTUVJTYTSPQRVRPNQSWYVVnmin~"
    ";CG>H:H@ALDCE=PMHHGBIIKLCFGDHHJK876473;DFC8;=DEC:653A16GF<A;>;B@"
    "~~NJOQ]ZkOS]@~8::>LMX=SP54>F~v1~-1;@B9<=<=;GD@~G=~~s~~~~~~~~~~~~",
    // 0x8a
    "~~~~~~~~~Z7~x`~~~~~~~~~~~~~v~~~~3uUckfs]UNhbFQGaocbppppqqqKSLddw"
    "jfspqXctsozxrtUosy^losvvwvymjc|UnQdb_Rd^dOjf^]_Vcm`__Vgghfdnmno~"
    "GFFEGJKMINHIJJTQB@368->GGIK,JGFF3<<A98@K>@:7D49OJIKAI<HKAELCJHIP"
    "~~WSZZmhkXd}U~DE:;KM[BTP34<A~v;~./8CHA>EDF>LCN~H>~~s~~~~~~~~~~~~",
    // 0x8b
    "~~~~~~~~~R5~x`~~~~~~~~~~~~~v~~~~0YOfkRsOKHhZDEDSohbppppqqqGRIUQP"
    "jespqmrscozwqtpodypbdsvvwuymjS|USKMMMKLENINJMNHLKQLLKKQMQNNnmno~"
    "DNKKOILM7=6;<9@KCIFDJ:II;@<<<9<HGI>J7FHH8>J1D5<P;A=9@49IKHMSJNMM"
    "~~GFLIYRZHR}J~DF57>IILVPADJD~v:~+,6>E;AB<>=JIQ~F;~~s~~~~~~~~~~~~",
    // 0x8c
    "~~~~~~~~~X2~x`~~~~~~~~~~~~~v~~~~/YLKZA`[VJKJDFBN[TWnnn[oooIUJLOQ"
    "jX`]XS]^cSd]Z^SVcdk_Z`ttdtnZUQdJaLTPNJPNSMVRPLMOMmQHLOQSURR^cXL~"
    "9C86:@=;=993:48L>IB=@BDBJIHJIILHADA<@=FH=GECEEG>FGDFG@CHECCFG;=E"
    "~~^GMNmJkHL}^~8957CGfIXP/178~v4~12>;=7;<=@;A9D~F9~~s~~~~~~~~~~~~",
    // 0x8d
    "~~~~~~~~~Y5~x`~~~~~~~~~~~~~v~~~~1aSglasXLJdjEHETp_bqqrrr`gHSK_N`"
    "jehcgnndlp{W^`Wb^zb[gawwxwemjV|SnBNMOBPNKBOELMBLMTJLHIOOUJMcmYo~"
    "EFMGFHLK=H=@I=II@@B:AB<AELJQKPMLH>>HEDELKLLKNOIPAOICMELIKMOMCPMO"
    "~~WFIImTkPO}E~>A9:LP]BXPBDIM~v5~'1/CE=>=BE@KJP~H0~~s~~~~~~~~~~~~",
    // 0x8e
    "~~~~~~~~~Z:~x`~~~~~~~~~~~~~v~~~~5fOfkLUYfT^ZDREWlVlmmmmnnmV]QdTw"
    "jaombjgbok_tn_]lpvllkpsstrumi]|^bVZVOYSWWV_SOPMVVmMJOSVThXPnlnn~"
    "FKHGADIIFEFDFJKHKHC>NNGQFJJGOZK>/82<7;47736A9@L;FJ<48079979:9J5;"
    "~~WHSOmOkLQ}b~9=88GJTCNP<<@F~v1~309EE>=AAF<GHH~G9~~s~~~~~~~~~~~~",
    // 0x8f
    "~~~~~~~~~T6~x`~~~~~~~~~~~~~v~~~~/^QfkTs`QOYjEMEXoRT[eYZqdSIUO]J`"
    "jXfYqmrsfezwcsoosyf]n`f^_ux[`O|[nUXWTXYT[SY[VUSV^]TWX^W[h[knmno~"
    "I>1;A>6;:=:=;3A:BCA;8><9<:=;LDM>LIK<=7IDD=:8HAC7@9B=DOLCCCC23333"
    "~~TOURmhk`W}b~RU79HOZFPP@@CL~vO~054DE@=A=G>IOU~F2~~s~~~~~~~~~~~~",
    // 0x90
    "~~~~~~~~~Y8~x_~~~~~~~~~~~~~v~~~~4_QglNs]UOhjETCPjPQqqqqrgqGQW`G["
    "j^b``_cbiZzjcdagdzl^]hdfxvaVjV|MnU]]ZX`[]Y^WXZV]cmZXYT[^hb`nmno~"
    "KMOLGMDKAGKNE>GLL&OOQMNLHPQIGOKJNQUNNOCLLNKFJKPIKPLOKKLLJMMKOINO"
    "~~TNUVcVkRY}`~GG9=HaPQ45;=AN~v4~3//EGBBECJ>AAJ~N8~~s~~~~~~~~~~~~",
    // 0x91
    "~~~~~~~~~Z<~x`~~~~~~~~~~~~~v~~~~4eMgl]sbYThjHRHWpppqqqqrmqNXUaTx"
    "jasmrnstso{xctqctzppotwwovymj[|SfMQPPKSSSJSQORNRSdPPOMQhb]Rndno~"
    "KMHH0PHJIHEHHGHK8358G6@BH=;6>;>:L=@@5737319ABD83<99;;CGCB=J=9DP>"
    "~~bJONMhk`^}b~DG8;JQ]OD6@CIK~v7~420FGEFECI@GFK~K3~~s~~~~~~~~~~~~",
    // 0x92
    "~~~~~~~~~X6~x`~~~~~~~~~~~~~v~~~~1XK^kIrL[Kg^FRCZk]aclllmmmEEQVOw"
    "jholdig[okhtNZYlov[ZkoXrsrumXD|TnTNUVSVQUTjOUNRQPmUQQTXT]TTnlnn~"
    "E>=CIC>>HHJ6;MIDLCDKNOJMQBNLKMIJNLJIHJHHJJDGKGKNEIGPLNJLHMP=>KJK"
    "~~NIOOmOkHR^b~LN7;]aVNI2;>CH~v4~+(>CB;<A>D:G@H~G/~~s~~~~~~~~~~~~",
    // 0x93
    "~~~~~~~~~X2~x`~~~~~~~~~~~~~v~~~~0TMfkVrZMLgjCMBPjQPa^cdgcgIMTcUU"
    "jgnlR]ncLVcdSTNkouT`XoqUsqtliO|KnIKHHHKDGICGBECIJQBH>IMHLIJ^lnn~"
    "FFFHOLMC@KGCNBIGHLJKJJKISNGK=MKODFJKBE<IKHHIGEHLFJJLHLGJHMJMMHEL"
    "~~KCEERMkFN}b~FM46FJfCB.D<BH~v1~,+3<I9>BAC9GEJ~F1~~s~~~~~~~~~~~~",
    // 0x94
    "~~~~~~~~~Y7~x`~~~~~~~~~~~~~v~~~~2YQJkjsLWKKJEIDVo`hppppqqpHTRJRV"
    "jkrplmcsrkzcqs`osyconsvvwuxmWW|InNQRPPQOPPTOPONPL[PLMRTP]PSnmnK~"
    "../-CLHHJHKH>JGH@IGI=ELG@FHIHJGBFHGJFGFB9FHIAIGCFDGEHEFFGDHFIFEJ"
    "~~RGRMmOkGR}:~FR;DPWfKK4BFJO~v8~--;IF@=CCF>@AF~J>~~s~~~~~~~~~~~~",
    // 0x95
    "~~~~~~~~~Y3~x`~~~~~~~~~~~~~v~~~~1uOgljsCPLhjFKGSpfaqeqqrrqGRSZSZ"
    "jlsqrastnjzxmtYpdzppXtvwxvy`jW|VdY`VYYY`WQ^a[WSX^]Y][^_]^[YnmYo~"
    "HMHJBKGJAJCJCIKJ/0JI@II>=D@IAAHDBJHIFDHJF=FEKGHI>IGKACEF@JFLHKIG"
    "~~]OUQc[kWd}a~FKAFRYfJE199<@~v:~(-@>GABDCF@EBD~C6~~s~~~~~~~~~~~~",
    // 0x96
    "~~~~~~~~~W8~x`~~~~~~~~~~~~~v~~~~1aKfkWrRTQgjFDBXkN[TlllmmUHXN_WZ"
    "jgglmihonSd^d_Ukhu[]`oWrs^V]iV|N]^YaZ]VS[^gYOUMZVmQJX[Og][Lnlnn~"
    "DCD@BFD6><C=BCDA>DC=D@@BG=BGDFEDFFAEABFH@<DCAE=8<FDG<EBDB>CD=CDD"
    "~~WNZXXhkTX}b~PT14CBfAF2C@JP~v2~).8@D;=9<C:GGK~<6~~s~~~~~~~~~~~~",
    // 0x97
    "~~~~~~~~~W5~x]~~~~~~~~~~~~~v~~~~0^KfkSrIQH`jBHETkOU]b[Z[]]IVIdN]"
    "jholmiopokvtnplkoull]orrsru^iN|NaONOKMMKPGDKFKIML^JCFNQRYIPnlnn~"
    "DBCDE@:CACABGEL:8ADEFDEBDDHD@GFD<AEDD:DDBADF@BACAFDC<G<DAECCAFDC"
    "~~WHNIPYkIQ}b~MU9@IRfQX3OQWW~v<~'0E7;9:99>8HIL~B8~~s~~~~~~~~~~~~",
    // 0x98
    "~~~~~~~~~Z3~x`~~~~~~~~~~~~~E~~~~-[JYdB]SNGbd@E@QfPM]lllmmmBKMWBR"
    "dTh]gOh]oTcUceUkouR[ModrhdhgYLiTnU]VUUX`]VhQZWWVY`YTW_[_cZaedbc~"
    "DDED@EC=AACAEK@M>DDCH@OGKLKJLDMGGJGJ=HIIGLBFH>G9JJGJG<GMAHIFGMC8"
    "~~SNVYmhk`d}b~KT27CRfQA/:=@B~vO~.)=BG:@A>B987<~G8~~s~~~~~~~~~~~~",
    // 0x99
    "~~~~~~~~~Z4~x`~~~~~~~~~~~~~v~~~~/YNfkJaLVJYVESBQ`^lmmnnnnnETO_MX"
    "jMpioSpq`QwWgceTjwfOWXssjav^[U|RnGIDDBKKJAPDFG@KKM=@@HLQPFIecen~"
    "1N1LEA@@HJI@G@@DDKKLFCNYBWNLFRP@LKLJ>LINALLMTQDFINSUKNLODOJFBEIO"
    "~~GCJHTXSNS}B~FR69FHfQ>+DGKM~vB~+.7:D<@>>@;H>H~E9~~s~~~~~~~~~~~~",
    // 0x9a
    "~~~~~~~~~X7~x`~~~~~~~~~~~~~v~~~~0_MKb<_TOKKJBHBUSVU_mYmnnmHPMITV"
    "jdRX_a_UpV`UUSSiZvZUdZlstZUS[Z|I_VZUVZTTbVUZTWYXTmTNR^fWhfjnmnK~"
    ">JJJ2KGIKQIKMJJJJJ>K>@@IMJKGIJNKLNI>JOKHG;JFQLAJCFLL>@@LHLMIMHKI"
    "~~NRRZmhk`d}b~FP28MIfQT<@>ED~vO~(+5@@:=;>B;GJK~F4~~s~~~~~~~~~~~~",
    // 0x9b
    "~~~~~~~~~Y)~x`~~~~~~~~~~~~~v~~~~1uOfkbrZYJhjCKCZc[`nn`nnonFPVbYw"
    "jipno^pq_lxccqnmqwcmeqdtusvmUU|PnIICJHJIK@GHDHDKINGIHHOINKLnmnn~"
    "EJPLEBGKMOTIDNMLFIIOMLHMOKTIJOCKGLHIGLQEGJKOKO;RGLGI>IFE@@IM=MEF"
    "~~RDDF`NUDQ}7~HU49C>fO@3ELNO~vO~+,8=H@@CAC=GFL~K4~~s~~~~~~~~~~~~",
    // 0x9c
    "~~~~~~~~~Z7~x]~~~~~~~~~~~~~M~~~~/[K[^;Z[MGZ`>D@KXekllllmmlBMJWIU"
    "^SU[VVeh^WvWTRWUSuRRUo`Zsb]YTQcSgLKOLLLOQOdWJKMRNgMJJNQSRTMneRh~"
    ";DK>AIKN<8D<C=NJSSKMKS<BKWXLKJM@CJQONQNM8V=H=FOLBKMMMLUPKRGS=KJU"
    "~~QPXZahk`d}b~DM3<TMfQC.OQWW~vO~)-8AD==>@B797=~F7~~s~~~~~~~~~~~~",
    // 0x9d
    "~~~~~~~~~X2~x`~~~~~~~~~~~~~`~~~~-XJ`]C`VOCQb>F>R^MMVfkkkkkCLJYBQ"
    "`am[[`bg__tr[[_ebtOU_dgqrph]UQcNdDPMLHNNMDMNIKGIJ[MNLKPS]UNdbQn~"
    ":NLH4OOFRINN;M>IIGJKLKLF8JLKHZ<@FD@H0EENJJMVMVNJH;SO4NPO:WSV5@JD"
    "~~bIIJmPkMd}@~HR3AJQfQK8OQVW~v6~/+4@F>=>BC9A=>~D3~~s~~~~~~~~~~~~",
    // 0x9e
    "~~~~~~~~~Z<~x`~~~~~~~~~~~~~v~~~~7]PZW>ZbXR[WIIGQX[bphpppppUUKXZ`"
    "^TZZTRWUYX]]UXXXTyRVT_^d]^_XUW^NbHTROPRUVM[YRQROOaONLQUPW[Yd`^^~"
    "4@;C78E;><9;BE9798;44>:=59299PS5;=8V.9CBKFFDAED@CFCESM199AB98@:F"
    "~~_DTYmhkRd}b~QU:=IafQV2OQWW~vG~23GFH=B1;E>MFO~J>~~s~~~~~~~~~~~~",
    // 0x9f
    "~~~~~~~~~Z9~x`~~~~~~~~~~~~~v~~~~1`Pgl[lTQKbcEMFWpVVqqqqrrjJQS_V["
    "jfdqrXscsozx]tpptzppotvwxvyZjT|YaCORKDSPQCQJEJONORLOFHPXTNQnmno~"
    "C<<B@B:3C=@9<::+:/1=:=>D=:9>YZRDKPQN5;73NE=8JMTPNOOKOQUIQMFOQQSK"
    "~~XFBOc[[SZdb~IR9@UQfQNAOQWW~vO~,6=CDBDDED@KJR~I=~~s~~~~~~~~~~~~",
    // 0xa0
    "~~~~~~~~~Y2~x`~~~~~~~~~~~~~v~~~~1NLY]GSPIQdcCOEQQXSSYde[deEVDZSO"
    "jNPSSOVLSQTRRNONNvRQMXSS^^^ddPjThAFDEDEFG<JGAB>DEMAB>FFEKGKhenn~"
    "G;IR@<GA>APQTJXNACMHK9YSKWXW>LPSPHSQE<QSLVIVHCTSPFNUCOUMC>SQ;SSU"
    "~~C=LKXRjIP}b~DH7=TXfQX-FILK~vA~+)GAE@<=BC:B>C~E>~~s~~~~~~~~~~~~",
    // 0xa1
    "~~~~~~~~~Z7~x`~~~~~~~~~~~~~v~~~~.[L`kesTSJh`BGBTmVmgobooooHQJWQ["
    "jjkne_kre_x`e_^nkxnjdrttutwc_Y|Rn=DAA>FCA;C>:@:BEK==<AACIFBnmnn~"
    "JQTLURIU=WIT;KTHPDYNENYRXWXM;BBQQMYHLLQN=VRJJSKAFNSRIKNSQBPKPSQP"
    "~~^;AB[PaHL^b~GS6=JSf,44=ACH~vO~+,;@I<:B>E<HJK~H<~~s~~~~~~~~~~~~",
    // 0xa2
    "~~~~~~~~~Z3~x`~~~~~~~~~~~~~v~~~~0^JfkjrTPKgj@PBVkkklllllmlIUAXYU"
    "jgn_minogevsmhWcoukkjoqrsqtdiT|QnLJIGJHJJBNICE;IKQCGAHKJNHLnlnn~"
    "PITEMBMOOWTKNLJTSHYSMOWIHRXWODFHPVYYPUOIGKR>TPTNGNSMSKUUNPDVASSP"
    "~~W>LImKPHP}b~RU6:FHf4A,6:@D~v=~++9>D<>><<9HJL~E5~~I~~~~~~~~~~~~",
    // 0xa3
    "~~~~~~~~~Z6~x`~~~~~~~~~~~~~v~~~~.YJfkYrUPF]j@DASj`clllllllHIJ[Qw"
    "jgnkminonjusmokUnukajoqqs^t]iS|OnFIAIFHGICIHIGB8FJHIFFOIJGInlnn~"
    "HHORGEVNOMLPDPJKSSNGTIYYPPJMFCIIPLSPKUNSIVRILMIDKQKQLOUUMFNPDEKU"
    "~~b>IHVRkFY}[~EB7:DJf5;967EG~vC~(,9=F:=<BD9FEN~E5~~Q~~~~~~~~~~~~",
    // 0xa4
    "~~~~~~~~~Z9~x`~~~~~~~~~~~~~v~~~~4VR`lasWRMdjIO@WTffsssssssHULaRa"
    "jeuatouvuf|ztvorj|rrlnxxyx{ejW|[nPNNNPPLMKPMHKEONREIDPOORKPnmno~"
    "K=8DJ:=;@=CEDEO<CCUAD3<8AB:=9<A8@:><5<8;3D6:8<662A4>C6::48@D;@14"
    "~~WFUNm[kWd}b~HRBG]af>9;AEJH~vE~-6MBKGFFGJBCBC~:9~~s~~~~~~~~~~~~",
    // 0xa5
    "~~~~~~~~~Z7~x`~~~~~~~~~~~~~v~~~~4hOfkbs_TQajEIIQnnnpppppppFTRdRb"
    "jdroqmrbrnybqsooryoonsuuvuxmjZ|WnJLHEKMJMLNJEKFOKOEGFLKOOLObmVn~"
    "1469>=<07=O3=.OOA>@=I<9GEOHMRLONFEF>:77>HJHKHGGHMQ:E4LNGIMON<JO>"
    "~~aGPNmakSd}b~MN>AJPf36>BCWW~vO~-/>EC=@A>F>KDD~F5~~T~~~~~~~~~~~~",
    // 0xa6
    "~~~~~~~~~Y>~x`~~~~~~~~~~~~~v~~~~7uPge[sTSQ_hHKJ[_[errrrs^sQZTZQg"
    "jmtrootute|ysuequ{qnpdwxypz^jM|anPSXRTIMUQTOMQJRTVILFTRVSVVnm`o~"
    "O><FF;<9G=GFJOT=GOT>H3=:EC:;;ED7C;C=4;:<3T6<3;562G5FPK;;59OJ<C/2"
    "~~aIXXmhk`d}b~PTHG]afAJ9<<H;~v2~.7HCG@GEEHBNNS~J4~~s~~~~~~~~~~~~",
    // 0xa7
    "~~~~~~~~~Z0~x`~~~~~~~~~~~~~v~~~~2aOfljgVSMhjFRF[ohoqqqqqqqMVKU]V"
    "jhsprnstsozxrtp[szppotvvwvymj`|Qc=NNNFOMMEOMKJIHMPMNMIPOOMOnmno~"
    "76=>DPI0=KP6@.ADJ5FIEHDCCEDD@CH7HHJCJMGHMMLLNOQM5APOQPUNINHEQOON"
    "~~W=HMm_kO^}_~KM@IUTfAH40.89~L3~07D=G>CBCIALKN~K5~~N~~~~~~~~~~~~",
    // 0xa8
    "~~~~~~~~~Y7~x`~~~~~~~~~~~~~v~~~~0bOgl]sORHheCJGThpperrrrrrIQQZT]"
    "abt[sntdg_{ysuqptzqqftwhRVzmjY|R[MMJIPPJPLMLEKENIODEINPRPPRnmno~"
    "JL9RR>=<;ABDVPOFCSUEF6=:BA<F:EG9E;E<9D9C8T:<<>:D6D6RR9LR78PO:R48"
    "~~XEQQmWkMT}J~QUAEW^fCF367A:~v0~*3AADA@>BB@EEC~H3~~s~~~~~~~~~~~~",
    // 0xa9
    "~~~~~~~~~Z3~x`~~~~~~~~~~~~~v~~~~0WLfk[rYVHWjCCATm^WbnoooooJVBb^`"
    "jjqnjkqrqmxgprnnqxnnmqttutwm`U|OnBECCCFBDBFABA=CCI><ACEGH;Fnmnn~"
    "299NSPL46WT5==XOMPYYFLSLRTLJ>ZKETVNRPQABBCDDBBCC65AB>KKOLIANPPSL"
    "~~U<HFVP`GJ}b~RU8:GCf6F135:7~O3~30;@B=DB@I;:BA~H.~~s~~~~~~~~~~~~",
    // 0xaa
    "~~~~~~~~~Z5~x`~~~~~~~~~~~~~v~~~~4hRgd^sVSJhjGLF[ppprrrrrrrMTObW]"
    "jacmsdtatgoysuepezgdjcwdhwz_ja|TbQQPLKRPQQOMNK@QPWILKPQORLOnmno~"
    "ND6GR<>AABEHMFXAHEMA>6>;CH=>;D3:C;E=7<;>5G8=:>784P8=N6<@8<OJGG27"
    "~~_FUMmXkRY}Y~RUKN]UfAD545@<~v3~+1JALACEFE@QQP~L8~~s~~~~~~~~~~~~",
    // 0xab
    "~~~~~~~~~Y/~x`~~~~~~~~~~~~~v~~~~/aLXZ:TUTM_YCHDNZVbjgnnoooMSMUSa"
    "b^_W^U^aaZedQ[W_VlbYWhkZ_kiTSU_R_HEEEGJFDHCDDDAIFP@@@HGBMKIabY]~"
    "249>A>V1BCQ2C0MPCMMODMOOAKLLYSRODNLPLLJKNMQSSQNEE==FGFDGDOQVOPFQ"
    "~~GAEEmOkIL}R~QTEFZQf3=N:<BF~v7~--H;F<@B<C<GCL~I8~~s~~~~~~~~~~~~",
    // 0xac
    "~~~~~~~~~Y<~x`~~~~~~~~~~~~~v~~~~3mOfkdsMUPhjHKGVo`bppppqfqOTO^MW"
    "jk[pWmrssozwq__oVyipnavvwufXj^|UbMLPOOONQPNMMLFIPTMKLOSQURRnmno~"
    "O;>EI;>:D=EDVRQ<COYCE3>;C>;=@EC:A;B:5;8<5V6>5>8:2R:=IF;=69OR=Q22"
    "~~UDPP]WkMU}b~:<IO]Vf7GP78A=~v2~,2EFBCDGBI>@>D~N:~~R~~~~~~~~~~~~",
    // 0xad
    "~~~~~~~~~Y4~x`~~~~~~~~~~~~~v~~~~0fPfkcsSTNhjDHB[dnnoodoapXITN[Mf"
    "jjqYplqrqmxvprnnrxnndrtuvtwijR|YnBF=BDHCHGEAAA=DDMD@@GCHKKHnmTn~"
    ";5;=NWS5ADT9A0STANQUHKO:AQQWUPQ8XRGACLDLPMPPRTQDE<DEDEICGEDDFFDC"
    "~~U;IGaPaHN}b~79<@]Uf9FP7;CF~v5~++JAF<@@BA<DDJ~I9~~s~~~~~~~~~~~~",
    // 0xae
    "~~~~~~~~~Y9~x`~~~~~~~~~~~~~v~~~~3ZPfkdsXSOhjENFYoobppfqqqqJWU]O]"
    "jlseqms_sonxriposyl^eanfcvymjY|T_QLQNPMOOQLEJKAPMVGGHQMQTONnmno~"
    "CFH@E;>;@;@DCD<@@E>AA2GDE>7F@G@4EEF:3FEG:83GGD576868<6@@>>EFFF73"
    "~~[FSMmQXN^}b~>;FNRaf>EP9=EE~v6~+2KAE=@DDB>OHP~H6~~U~~~~~~~~~~~~",
    // 0xaf
    "~~~~~~~~~Z3~x`~~~~~~~~~~~~~v~~~~/`NfkTsYSJejDJBR]`beeippbpHOH]]P"
    "hbrolhdlrdybhsdormkkhbuemexUjW|UeNPNMPQPPPOOPNIQNTLMIQMRRPOnmnn~"
    "=1>RGO:;5P=<C.RESPNYCLTIYWXPYOMNXTLTPIGNMMRGKLLHPTRULPSJDGNHLSJP"
    "~~QEPNZYkQP}P~7;8;=Mf5DP33<6~v7~+2:>@;<>=D>OJR~G2~~s~~~~~~~~~~~~",
    // 0xb0
    "~~~~~~~~~X3~x`~~~~~~~~~~~~~v~~~~/`Rgl_sPRJa[DEESqVVsssss^sFRJ]LZ"
    "jcugto[[ufpd`[]r`|b`kuxxyfY[dS|LiKUYTSTSTKWUQTNOWaKJRHMhWX[neho~"
    "BF7FJ@DDFEGHKHEDHEDHE7F<FG:I@JI:F;IB9D9C7N8D=D8:7G8EM9AA:CNRCM75"
    "~~]MUPShkZ_}`~HI-0=GJ;L@>CHF~v4~*8BFLBDGFJBBDI~J<~~s~~~~~~~~~~~~",
    // 0xb1
    "~~~~~~~~~Y4~x`~~~~~~~~~~~~~v~~~~0]NdkjsPQLh`DPBSooopppppqpGQI]Kh"
    "jirpqmrsrnywqsoZsyloesuvwcx]dT|RbGLHJLLMMKMGBF@IIGAFJKKNNHFnmno~"
    ":0<BFN97<P;9C0PMRRTYQDEQQWQOTTKNGDTTFRQPRVKVGSQODNQAMSORNSKGSKQR"
    "~~VDDG]hkLV}Lc2316DGU=D>22:4~vO~,2=EH@@ECD=LFI~H4~~s~~~~~~~~~~~~",
    // 0xb2
    "~~~~~~~~~X7~x`~~~~~~~~~~~~~v~~~~1bPgljcPTKhaEIE[pXVqjqjrrrERKdR]"
    "jltqrns]so{xrtqptzppotwwxvzbjU|VcMFMFOOLPJOMJIFNKSFJIOOLPNOnmno~"
    "JP9EI<@BBDEGDRCFFSAFF7D7EF=GAHG<C:F>7B6C5O:B;D:86G6;J7@>7=POEC63"
    "~~bESImWkLXdb~=D16JKf:<=:;C>~vO~)3LJJ@EDFI>LMQ~N6~~s~~~~~~~~~~~~",
    // 0xb3
    "~~~~~~~~~X5~x`~~~~~~~~~~~~~v~~~~1^OfkjsZSLhjBKCZn]VaoooppoGUF_Y_"
    "jadoklqrrPyvdeTnrxoomruuvbxmjS|SjIGHCIHDJFJECD9FFLBBFJIDLIInmnn~"
    ";2=BAW49@O:<A0XTRPYIQ;DSYWSQOZPNADASONDDBEECDEDEFSOLBDCUEWQ1BOOR"
    "~~T=IGZSaIPjb~6;04A=Y=GE24A8~vO~//9;G@@E@D=JLM~F5~~O~~~~~~~~~~~~",
    // 0xb4
    "~~~~~~~~~W7~x`~~~~~~~~~~~~~v~~~~0uPfl_sSOKhjDPEUfTSfqqqqqqKVM`Iw"
    "jlspristsozxntpbfzppotvvwvymbZ|VnPQOMQNPNMPPLMEPQTENKPPNSPGnmno~"
    "IR9FM=AADAEEGE@DDQBFF2E>E<:D=H@7D>B:5A>@4P6A>@764655C7=;8;R>=:52"
    "~~^ERMWQkNS}b~8>/5CF[8JC9:B@~vO~/8GJL@BEHJ>=>D~J8~~N~~~~~~~~~~~~",
    // 0xb5
    "~~~~~~~~~Z3~x`~~~~~~~~~~~~~v~~~~1[SglesaWOajEKEUpicgjjqrrqGTKaOW"
    "jlsmrnppsozxmppntznpotvwxvy]jW|VgQRROHQQPKRRPPLONROPLPTTSTPnmXo~"
    ":4>==@99C>=;E.>>DRY>>>@GU>>=>WP>F=>@M>KRQRNOHUL;OIRSRPPFQSGFEHGF"
    "~~[HQN^`kQ[}b~46/1GLU5FP<<EC~vO~,.GGMGIIJL@>BK~K:~~s~~~~~~~~~~~~",
    // 0xb6
    "~~~~~~~~~Y6~x`~~~~~~~~~~~~~v~~~~3uOfk^sYXNhjEQEZeSShppppppMVINK_"
    "jhZiqgrsr^ywZZoolyooasuuvuxmjR|U]LJMHJJGKLKECACLIM>CFMFMOIFnmnn~"
    "BP=DG9B=B@D@DGSRQ@FEACEYPI3C7FFA@F8EECQ8C<E:E3A6>1I@5E8A3>22O5QO"
    "~~QBNMm^kSW}b~=B49DFf2<P<@EH~vO~/.@HC>=BBC<MLK~F;~~s~~~~~~~~~~~~",
    // 0xb7
    "~~~~~~~~~Y;~x^~~~~~~~~~~~~~v~~~~1ZMdk[sP`HcjCODS`Z_doooppoFUOXQh"
    "jjroplqrbeyvplonrxhodruuvtx[jU|YnITKSIROQESQIOOOORQQLOURSRPnmnn~"
    "2<=36:@EQV/ONPQ27B073S<YA78C8:DDVLSLPDGNCLPLHVMGMI>I@PUBBSQKJPPU"
    "~~TGLUa`kQX}b~8706EEY:G4:<DD~vO~/4<@H<CG=G<LLN~G9~~P~~~~~~~~~~~~",
    // 0xb8
    "~~~~~~~~~Z6~x`~~~~~~~~~~~~~v~~~~2_RgdfsZUL[cGIFTqYZkrrrssrGSI_LY"
    "jgtrsotutb{yseqquiqqpumxywzmjS|VnVRZOSWLVTRLLQNVSUFONWOXWJZnmnh~"
    "A6;E;EH8;E<@D<G1FHHB89@;C7:;BH<@D796G8E:DE9;G5EH:85>::C==<CISMPK"
    "~~TKZZmhk`Z}R~<D/1DIQ95:ACIK~vO~,5DEJ@FGHD>B=J~K<~~s~~~~~~~~~~~~",
    // 0xb9
    "~~~~~~~~~Y5~x`~~~~~~~~~~~~~v~~~~/[MfkHrFVO`jBLBWmmmnnnnoonGUJVH_"
    "jijnokqrq`xvornmqwZnlcttutwmaK|WdJEKJKIIKJKLIIDJJRFFHLMKQILnmnn~"
    "25:95AC:12A@8CDMNPYYLHMUBLPAQPTHJOL>KTLPNPIQKAPNLQJGISHQJLSOJGEL"
    "~~XAOKZPkHTg>~1525DIf8HP56>>~vO~+5;=H>@B=D9IBG~E6~~s~~~~~~~~~~~~",
    // 0xba
    "~~~~~~~~~Y6~x`~~~~~~~~~~~~~v~~~~3^RglasXUMhjGFFY_bcqqqqrrqHZN^[j"
    "jlsqrnstsfzx]tpptzppotvwxdy`jX|VnKGIGLMKMJLKHGENKRIGHMLNQNMnmno~"
    "O4AM=JD8>Q8KI9IEGONI2:A4R493BD:BS7A=L5B8OM9<N6=D273A97E@=9H9C<PF"
    "~~WBKJ`S`KT}Z~6;04GCf9GP:=DD~vO~21HDG>@@DD>OKR~I@~~s~~~~~~~~~~~~",
    // 0xbb
    "~~~~~~~~~Y/~x`~~~~~~~~~~~~~v~~~~1^C^iGaf[K_dBIBXdV_oooooooDSF^KY"
    "j_qddWqbeilibaabexjdfgiii_le]XlVjFKMGJNJMKPKEKEJHMCHFLKOOJMegab~"
    "/66><GBC88A>A9GFNBMFPGDHDCPFA>EDNILA@<QGGHMILHOILHMIKL:HNFCFPHQL"
    "~~UDLJaOkLN}b~3<,0>Af9HPGJHW~vO~/23BE>CBCD<FHK~I5~~s~~~~~~~~~~~~",
    // 0xbc
    "~~~~~~~~~W7~x`~~~~~~~~~~~~~v~~~~/cCfkYrSPEhjAOAQmPPnnooooTFQKdD`"
    "jZqcpkmmqmxvlmYkqxYnmqttutwcjS|Rn@FEEAIFCBJBAC>FEI<CCFIHMDEnmnn~"
    "DIKIPMOUA@B-88Q:NOYIIBINKL9CRPQHEOHQMNJPPKMLNUTGLMQOJKRJ>SDLINQQ"
    "~~T;GDZPWOO}^~1;-5;BS:E7B@GE~vO~/13:A<@>;F:==G~F4~~s~~~~~~~~~~~~",
    // 0xbd
    "~~~~~~~~~Z5~x`~~~~~~~~~~~~~v~~~~1`FgljsZWL`jEDGVpppqqqqrrqIXI_W`"
    "jaZqrhstnZzcrocjoznlotnwxhymjZ|Y`BNKJJPKOMMNGJLMNULKKMQPQMPnmWo~"
    ":;4R:=@BMACKEAI=<5M7;<4Y7A;@BC@>2<58>I3><JIVKTBILB4O2MSLQI5I7HJ="
    "~~UFQL``kPY}b~5:-2EF[8FPDBMR~vO~565IFDEEGK@GFL~K9~~s~~~~~~~~~~~~",
    // 0xbe
    "~~~~~~~~~Y4~x`~~~~~~~~~~~~~v~~~~/`FglXsVOJ_jCECWp[pqqjaj^eHQGcYR"
    "jW]X``sZZ[^xebceT]p]VYeU]vy[jZ|SeDKMJCNMNBMIKLFJLSKLMHLRSINnfng~"
    "DPTNHCBUOUNFFNDT=D:EAFL@P@JGGHF=F=Y>@D@P>>EAR:III76=IBE;HQJNGPKP"
    "~~REHGmQ`VZ}b~>E.1BNf6F=79A;~SO~(57=J=ACDK@OJQ~N:~~s~~~~~~~~~~~~",
    // 0xbf
    "~~~~~~~~~Z6~x`~~~~~~~~~~~~~v~~~~.WDfk`sNOGhjBGARnV[ooYopYYANLWNP"
    "jdgebbrsrg_wqlhji`hojruuvuxmjT|U`WXQYUXWVW^ZVRMWP^VTKN[W^XZnmnn~"
    "KKKILDQIMNMQTQORKKQYGRYJMISFMGMLLDYTORNORRLHTQHQGOPUMNROQOSIOELU"
    "~~aJYQmVkRT}_~3213GHZ3@7ELPW~vO~':5BBA>:AD<KIP~L7~~s~~~~~~~~~~~~",
    // 0xc0
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=CHGODCCDG<<:=:::;;;;<<<AFA@AT"
    "G7>;=9>@>:FD=@;;>F;;:>BBCBEIFJY=K7<::5<<<7D@9;88<G887;AAA@DKIKK}"
    "<@@>BCCB@C@@C>DA>>EFA>EEEDDCEGA>EBFF<A=@>C>C@B@A<A>B@>AB=C>BC>>B"
    "}}QCJJ[VZNSlQsBE:>LOUAH>>@GF}f>}37>ILFHHILEJHN}K=}}c}}}}}}}}}}}}",
    // 0xc1
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=CHGODCCDG<<:=:::;;;;<<<AFA@AT"
    "G7>;=9>@>:FD=@;;>F;;:>BBCBEIFJY=K7<::5<<<7D@9;88<G887;AAA@DKIKK}"
    "<@@>BCCB@C@@C>DA>>EFA>EEEDDCEGA>EBFF<A=@>C>C@B@A<A>B@>AB=C>BC>>B"
    "}}QCJJ[VZNSlQsBE:>LOUAH>>@GF}f>}37>ILFHHILEJHN}K=}}c}}}}}}}}}}}}",
    // 0xc2
    "~~~~~~~~~i[~~n~~~~~~~~~~~~~~~~~~Twchmltjhhilbc`c```aaabbbbfkfffy"
    "l]dac_ded`kiceaadkaa`egghgjoko~dp]c``[bbb]ie_a^^bl^^]afffeipopp~"
    "LOONQRRQOROORNSPNNTUPNTTTSSRTVPN)EPU<PMGG8J)I<>PDIANGL=/MJG)JIID"
    "~~vhoo~|~tx~v~gj`dqtzfmedelk~~d~X^dnqkmmnqjons~pc~~~~~~~~~~~~~~~",
    // 0xc3
    "~~~~~~~~~wj~~|~~~~~~~~~~~~~~~~~~c~qv{z~wvvwzppnqnnnooooppptyttt~"
    "zkroqmrsrnywqsooryoonsuuvux|y}~q~kpnnipppkwsmollpzllkotttsw~|~~~"
    "BCNKFDPAFGLOHEGPNMJEKLFLLJHPHLCA3/5727844044704;8850593P864836=E"
    "~~~v}}~~~~~~~~uxnr~~~t{rrszy~~r~gkr|~y{{|~x}{~~~q~~~~~~~~~~~~~~~",
    // 0xc4
    "~~~~~~~~~pc~~u~~~~~~~~~~~~~~~~~~[~jots{poopsiigjggghhhhiihlrmll~"
    "sdkhjeklkgrpjlhgkqhhgknnonquru~jwciggbiiidplfhdeiseedhlmmkpwuww~"
    "D.N2M5K2H<@<=,R=B3L2PMR4O7L6M;C2C;S=L@A:N3E1OOH:6,M>N=K<MRAN;K;Q"
    "~~|nvv~~~z~~}~nqgkx{~mskklsr~~k~`dktxrssuwqvty~wj~~~~~~~~~~~~~~~",
    // 0xc5
    "~~~~~~~~~pc~~u~~~~~~~~~~~~~~~~~~Z~jotr{poopsiigiggghhhhhihlrmll~"
    "sckhieklkgrpilhgkqhhfknnonquru~jwciggbihidokfhdehreddhllmkpvuvw~"
    "L>2H5O;Q8RK/N4SIL9T=P<TTF7H6J<:/:+RRK7M>N3J2J7K:L>N8OCPEMK9D4>-Q"
    "~~|nuv~~~z~~}~mqfkx{~mskklsr~~k~`dktxrsstwquty~vj~~~~~~~~~~~~~~~",
    // 0xc6
    "~~~~~~~~~^P~{d~~~~~~~~~~~~~|~~~~IlW]baj_]]_aVWTWTTTUUVVVVVZ`ZZZn"
    "aQXVWSXYXT`^WYUUX`UUTY[]^[_dadsXeQWTTPVVVQ^YSVRRVaRRRUZZ[Y^edee~"
    "KCNMPQAPNQOOQMS59N2T:NTTT.SRTUONH.TTKOLNMQMQOQO=(OMP*NPPLQNQQNNP"
    "~~k]ddvqtim~k~[_TXfjoZbYYZaa~~X~MRXcf`bbcf_dch~eX~~|~~~~~~~~~~~~",
    // 0xc7
    "~~~~~~~~~cU~~i~~~~~~~~~~~~~~~~~~Nq]bgfodbbdf[]Y]YYYZZ[[[[[`e```s"
    "fV^[]X^_^Yec]_ZZ^eZZY_abcadifix^jV]YYU[[[Vc_X[WW[fWWWZ``a_cjijj~"
    "2232QRQPNROORN-O/N.T/NTTTSSRT,PNTQTULPL1MQM8OQOPLPNPNNPQI1NQA/NP"
    "~~pbii{vynr~p~adY^kot`g__`ff~~^~RW^hkegghkdihm~j^~~~~~~~~~~~~~~~",
    // 0xc8
    "~~~~~~~~~`R~}e~~~~~~~~~~~~~~~~~~KnY_dck`__`cXXVYVVVWWWWXXW]b][[p"
    "cSZWYTZ[ZVb`Y[WWZbWWVZ^^_^aebeuYgRXVVQXXXS`[UWTTXcTTSW]]][`gegg~"
    "KMOMPRQPNROOQMS;NNTTONTT;(A'TUP,SQTSKPLNMQMQOQOPKONPNNPELRNQQNNP"
    "~~l_ffwrvjo~m~^aVZhkq]dZZ[cb~~Z~OSZehbcdegafdj~gY~~~~~~~~~~~~~~~",
    // 0xc9
    "~~~~~~~~~k^~~q~~~~~~~~~~~~~~~~~~Vyejonwljjlndebebbbccdddddhmhhh{"
    "n_fdeafgfbmkegccfmccbgijkilqnq~fr_ebb^ddd_kgad``dn```chhigkrqrr~"
    "LOONQRRQOROORNSPNNT2*NA3T+S)TVPITGU4LPMO5RDOOQOPLP2QNNPQMRNQRNNP"
    "~~xjqq~~~vz~x~ilbfsw|iogghnn~~f~Z`fpsmoopslqpu~rf~~~~~~~~~~~~~~~",
    // 0xca
    "~~~~~~~~~gY~~l~~~~~~~~~~~~~~~~~~Ruafkjrgffgj``^a^^^____``_cidccw"
    "jZb_a[bcb^igac__bh__^beefehlil|anY`^^X```Zgc]_Z[`j[[Z_cddbgnlnn~"
    "LOODQRRQO-@;RNKPNNFU<KTTTSSRTVPNTQTULPMONRNROQOPGPNNONP0MRN+&NCL"
    "~~semm~y}qv~t~eh^borxdjbbcji~~b~VZbkoijklnhmkp~na~~~~~~~~~~~~~~~",
    // 0xcb
    "~~~~~~~z~NA~lS~~~~~~~~~~~~~m~~~~9]HMRQYNMMNQGGEHEEEFFFFGGFKPKJJ_"
    "QBIFHCIJIEPNHJFFIPFFEILLMLOSPSdHUAGEE@GGGBNJDFBCGQCCBFKKKJNUSUU~"
    "EIHGJ1K<HKIIKGMI%GMNIHNNMLMLNOIHMK2NEIFHGKGKIJIIEIGJHHIJFKHKKHHJ"
    "~~ZLTTfaeX^v[}LOEIVY`KQIIJQP~pI~=BIRVPQRSUOTRX~UH~~m~~~~~~~~~~~~",
    // 0xcc
    "~~~~~~~~~i[~~n~~~~~~~~~~~~~~~~~~Swchmktihhilbb`b```aaaaabaekfeey"
    "l[dab^ddd`khbea`djaa_dgghfjnkn}cp[b``Zbab]hd_a]^ak^]]aeefdionop~"
    "*(.41RLH5ROO/NSPNNTUPNTTTSSRTVPNTQTDLPM5NRNROQM@L1NQONPQMRNQRNNP"
    "~~ugno~{~sw~v~fj_dqtzflddelk~~d~X]dmqkllmpjnmr~oc~~~~~~~~~~~~~~~",
    // 0xcd
    "~~~~~~~u~H:}gN~~~~~~~~~~~~~g~~~~3VCHMKTIGGIKAB>B>>>AAAAAAAEJEEEY"
    "K;CAB=CDC>KHBD@@DJ@@>DFGHFINKN^CP;B>>:AAA<HD>A<<AK=<<AEEFDHONOP~"
    "11DCFGFECGDDGCHDCCIJDCIIIHHGIKECI(IJAEADBFBGDFDEAECF11EFBGCFFCCE"
    "~~UGNNa[_SWqUxFI>CPTYFLDDELK~kC~7<CMPJLLMPINMR~OC~~g~~~~~~~~~~~~",
    // 0xce
    "~~~~~~~~~xk~~}~~~~~~~~~~~~~~~~~~d~rw|{~xwwx{qqoroooppppqqpuzutt~"
    "{lsprmstsozxrtppszpposvvwvy}z}~r~kqoojqqqlxtnplmq{mmlpuuutx~}~~~"
    "LOONQRJQIPOONNSOA>MIDBSENHHJFLOCEGUDCJKFMQNR5454>-945.:26/231/:."
    "~~~v~~~~~~~~~~vyos~~~u{sst{z~~s~hls|~z{|}~y~|~~~r~~~~~~~~~~~~~~~",
    // 0xcf
    "~~~~~~~~~th~~z~~~~~~~~~~~~~~~~~~`~otyw~utsuwnnlnlllmmmmmnmqvrqq~"
    "xhpmnjoppkwtnpmlpvmmkpsstrvzwz~o|hnlkgnmnitpkmijmwjiimqqrpu{z{|~"
    ".-0-+/4393:;246PNNTUPNTTTSSRTVPNTQUULPMONRNROQOPLPNQONPQMRNQRNNQ"
    "~~~sz{~~~~~~~~rvko}~~rxppqxw~~p~eipy}wxxy|vzy~~{o~~~~~~~~~~~~~~~",
    // 0xd0
    "~~~~~~~~~~r~~~~~~~~~~~~~~~~~~~~~k~y~~~~~~~~~xxvyvvvwwwwxxw|~|{{~"
    "~szwytz{zv~~y{wwz~wwvz}}~}~~~~~y~rxvvqxxxs~{uwstx~ttsw|||{~~~~~~"
    "LMONQRLQMQOORNOO;=B>AFIE@J<A=>D>@=>CBDHECQMMNDLG,5342095.5213/05"
    "~~~~~~~~~~~~~~}~vz~~~|~zz{~~~~z~osz~~~~~~~~~~~~~y~~~~~~~~~~~~~~~",
    // 0xd1
    "~~~~~~~~~{n~~~~~~~~~~~~~~~~~~~~~g~uz~}~{zz{~ttrurrrssssttsw}xww~"
    "~ovsupvwvr}{uwsrv|ssrvyyzy|~}~~u~ntrrmttto{wqsops~pposwxxv{~~~~~"
    ",.-.63533<824593N;BGCH4E8><@GU;BTQUULPMONRNROQOPLPNQONPQMRNQRNNQ"
    "~~~y~~~~~~~~~~y|rv~~~x~vvw~}~~v~kov~~}~~~~|~~~~~u~~~~~~~~~~~~~~~",
    // 0xd2
    "~~~~~~~~~ma~~s~~~~~~~~~~~~~~~~~~X{hmrpynmlnpggdgeeefffffffjokjj~"
    "qaifgchihdpmgifeioffdillmkosps~huagdd`gfgbmidfbcfpcbbfjjkimtstu~"
    "LOONQRRQOROORNSPL:G0P;;:TS8+T;G6TQM1L:M@N>E;O4@*G5</E647M;E2RGI;"
    "~~zlst~~~x|~{~kodhvy~kqiijqp~~i~^birvpqqruosrw~th~~~~~~~~~~~~~~~",
    // 0xd3
    "~~~~~~~~~j]~~p~~~~~~~~~~~~~~~~~~Uxdjomvkiikmcdadaaacccccccglggg{"
    "m^ecd`efealjdfbbflbbafhijhkpmp~eq^daa]ccc_jfac__cm`__bgghfjqpqr~"
    "2OONQRRQORKORNS2G6TUP9T8<*SRTVPNH2U1LP;;:(NROQG5LPNGONG:MRNQRNNN"
    "~~wipp~}~uy~w~hkaerv{hnffgmm~~e~Y_eorlnnorkpot~qe~~~~~~~~~~~~~~~",
    // 0xd4
    "~~~~~~~~~eW~~j~~~~~~~~~~~~~~~~~~Os_digpeddeh^^[^[[[]]]]^^]agbaau"
    "hX`]^Y`a`[ge_a][`f]]Z`ccdcfjgjz_lW^[[V^]^Xd`Z]XY]gYXX]abb`eljll~"
    "LOONQRQPNROORNSONNTUONTTTSSRTVPNTQTUL-LOMQMROQOPL+.02586717218;-"
    "~~qckk|wzot~r~bfZ`mpvbh``ahg~~`~TX`imghhjlfjin~k_~~~~~~~~~~~~~~~",
    // 0xd5
    "~~~~~~~~~xk~~~~~~~~~~~~~~~~~~~~~d~rx}{~ywwy{qroroooqqqqqqquzuuu~"
    "{lsqrnstsozxrtpptzppotvwxvy~{~~s~lrookqqqmxtoqmmq{nmmquuvtx~~~~~"
    ";IMMAPDJH>AJK@FEMLPJJHDTTSSLTDPNT,8881;976<139946=7=43/:/96:;543"
    "~~~w~~~~~~~~~~vyos~~~v|ttu|{~~s~hms}~z||}~y~}~~~s~~~~~~~~~~~~~~~",
    // 0xd6
    "~~~~~~~~~re~~w~~~~~~~~~~~~~~~~~~^~lqvu}rqqrukkiliiijjjjkkkotooo~"
    "ufmjlhmnmitrlnjjmtjjinppqpswtx~lyfkiidkkkfrnhjggkuggfjooonrywyy~"
    "*1+5374=O>OORNSPNNTUPNTTTSSRTVPNTQUULPMONRNROQOPKOMP:NP-0ONP1N40"
    "~~~qxx~~~|~~~~psimz}~ovmmnut~~m~bfmwztvvwzsxv|~yl~~~~~~~~~~~~~~~",
    // 0xd7
    "~~~~~~~~~zm~~~~~~~~~~~~~~~~~~~~~f~ty~}~{yy{}stqtqqqrssssssw|www~"
    "}nustpuvuq|ztvrru|rrqvxyzx{~}~~u~ntqqmsssozvpsoos}ooorwwxvz~~~~~"
    "LOENQRRQOROORNSP146430793.:62735251=4=74142ROQOP<@9FJNPQMRNQRNNQ"
    "~~~y~~~~~~~~~~x{qu~~~x~vvw}}~~u~jou~~|~~~~{~~~~~u~~~~~~~~~~~~~~~",
    // 0xd8
    "~~~~~~~~~zm~~~~~~~~~~~~~~~~~~~~~f~tz~}~{yy{}stqtqqqsssssssw|www~"
    "}nustpuvuq|ztvrrv|rrqvxyzx{~}~~u~ntqqmsssozvqsoos}pooswwxvz~~~~~"
    "LOONQRRQOROOANSPNNTUPNTTTSSMTVPLG:99;A4*18/;3771:-4048:8;67QRGNQ"
    "~~~y~~~~~~~~~~x{qu~~~x~vvw~}~~u~jou~~|~~~~{~~~~~u~~~~~~~~~~~~~~~",
    // 0xd9
    "~~~~~~~~~yl~~~~~~~~~~~~~~~~~~~~~e~sy~|~zxxz|rspsppprrrrrrrv{vvv~"
    "|mtrsotutp{ysuqqu{qqpuwxywz~|~~t~mspplrrrnyuprnnr|onnqvvwuy~~~~~"
    "J347-.+3,3/===A;:<@T=NTTTFSFTVPNSPTTLPLOMQMPOQOP@PGQONPQM9HI@>3E"
    "~~~x~~~~~~~~~~wzpt~~~w}uuv||~~t~int~~{}}~~z~~~~~t~~~~~~~~~~~~~~~",
    // 0xda
    "~~~~~~~~~rf~~x~~~~~~~~~~~~~~~~~~^~mrwu~srqsulliliiikkkkkkkotooo~"
    "vfmklhmnmiurlnkjntjjinqqrpsxux~mzfliiekkkgrnikggkuhggkoopnryxyz~"
    "=8O@A</A295OAAS<N9T7P7:T3B6RTVPNTQUU8PAON*37O:O,LANAO8PQMR4=:N1Q"
    "~~~qxx~~~}~~~~ptim{~~pvnnovu~~n~bgnwztvvwztxw|~ym~~~~~~~~~~~~~~~",
    // 0xdb
    "~~~~~~~~~sf~~y~~~~~~~~~~~~~~~~~~_~mrxv~trrtvlmjmjjjkllllllpuppp~"
    "vgnlminonjusmokknukkjoqrsqtyvy~nzgmjjflllhsoilhhlvhhhkppqoszyz{~"
    "L2INAR24:<@:&86P1N6UO,TTTSSRTVPNTQUULPMONRNROQOP9<CGC@GJHHNQRNNQ"
    "~~~ryy~~~~~~~~qtjn{~~qwoopvv~~n~chnx{uwwx{tyx}~zn~~~~~~~~~~~~~~~",
    // 0xdc
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=CHGODCCDG<<:=:::;;;;<<<AFA@AT"
    "G7>;=9>@>:FD=@;;>F;;:>BBCBEIFJY=K7<::5<<<7D@9;88<G887;AAA@DKIKK}"
    ";@@>BCBA>C@@C>D@>>EE@>EEECDCEGA>EBEF<A<@=B=B@B@A<A>A>>AA=C>BB>>A"
    "}}QCJJ[VZNSlQsBE:>LOUAH>>@GF}f>}37>ILFHHILEJHN}K=}}c}}}}}}}}}}}}",
    // 0xdd
    "~~~~~~~~~TG~rY~~~~~~~~~~~~~r~~~~>cNSXV`TSSTWMMKMKKKLLLLLMLPVQPPe"
    "WGOLMIOPOKVTMPLKOULLJORRSRUYVYiN[GMKKFMLMHSOJLHILVIHHLPPQOTZYZ[~"
    "ILLKNONNKOLLOKPLKKQRLKQQQPPOQSMKQNQRIMIL#NJOLNLMIMKNLKMNJOKNNKKM"
    "~~aRYZlgj_c|b~QUJO]`fQWOOPWV~vO~DHOX]VWWX[UYX^~ZN~~r~~~~~~~~~~~~",
    // 0xde
    "~~~~~~~~~{n~~~~~~~~~~~~~~~~~~~~~f~uz~}~{zz{~ttrtrrrssssstsw}xww~"
    "~nvstpvwvr}{twsrv|ssqvyyzy|~}~~u~ntrrmtstozvqsops}pooswwxv{~~~~~"
    "<O026D5185<;846P47:8::8CTFSRT>INFQDJBP10051937780PNQONPQMRNQRNNQ"
    "~~~y~~~~~~~~~~x|qv~~~x~vvw~}~~v~kov~~}~~~~|~~~~~u~~~~~~~~~~~~~~~",
    // 0xdf
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=CHGODCCDG<<:=:::;;;;<<<AFA@AT"
    "G7>;=9>@>:FD=@;;>F;;:>BBCBEIFJY=K7<::5<<<7D@9;88<G887;AAA@DKIKK}"
    ";@@>BCBA>C@@C>D@>>EE@>EEECDCEGA>EBEF<A<@=B=B@B@A<A>A>>AA=C>BB>>A"
    "}}QCJJ[VZNSlQsBE:>LOUAH>>@GF}f>}37>ILFHHILEJHN}K=}}c}}}}}}}}}}}}",
    // 0xe0
    "~~~~~~~~~~y~~~~~~~~~~~~~~~~~~~~~q~~~~~~~~~~~~~}~}}}~~~~~~~~~~~~~"
    "~y~~~{~~~}~~~~~}~~~~|~~~~~~~~~~~~y~}}x~~~z~~|~z{~~{zz~~~~~~~~~~~"
    "LOONQRRQOROORNSPNNTUPNTTTSSRTVPNTQUU.3/539282937273826342919;28Q"
    "~~~~~~~~~~~~~~~~|~~~~~~~~~~~~~~~vz~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
    // 0xe1
    "~~~~~~~~~~t~~~~~~~~~~~~~~~~~~~~~m~{~~~~~~~~~z{x{xxxyyzzzzz~~~~~~"
    "~u|z{w|}|x~~{}yy|~yyx}~~~~~~~~~|~u{xxtzzzu~}wzvvz~vvvy~~~}~~~~~~"
    "-CO-66:N.2.15720NNTUPNTTTSSRTV.5TQUULPMONRNROQOPLPNQONPJFD@>RNNQ"
    "~~~~~~~~~~~~~~~~x|~~~~~}}~~~~~|~qv|~~~~~~~~~~~~~|~~~~~~~~~~~~~~~",
    // 0xe2
    "~~~~~~~~~zn~~~~~~~~~~~~~~~~~~~~~f~uz~}~{zy{}ttrtrrrssssstsw}xww~"
    "~nvstpuvvr}ztwsrv|ssqvyyzx|~}~~u~ntrrmtstozvqsops}pooswwxv{~~~~~"
    "*KJFLR;IHJKMLNSENNTO(,KIB3@B>8JNTQUUKPMOMQMRHMOPLPNQ3/JLMRNQRNNQ"
    "~~~y~~~~~~~~~~x|qu~~~x~vvw~}~~v~kov~~}~~~~|~~~~~u~~~~~~~~~~~~~~~",
    // 0xe3
    "~~~~~~~~~qd~~v~~~~~~~~~~~~~~~~~~]~kput|qppqtjjhkhhhiiiijjjnsnmn~"
    "telikglmlhsqkmiilsiihmooporvsw~kxejhhcjjjeqmgiffjtffeinnnmqxvxx~"
    "-(**QORQORFORNSPNNTUPNTTTSSRTVPNTQUULPMONRNROQOPLPNQONPQMRNQRNNQ"
    "~~~pww~~~{~~~~orhly|~nullmts~~l~aelvysuuvyrwu{~xk~~~~~~~~~~~~~~~",
    // 0xe4
    "~~~~~~~~~na~~s~~~~~~~~~~~~~~~~~~X|hmrpynmmnqggeheeeffffggfjpkjj~"
    "qbifgcijiepnhjfeioffdillmlosps~huagee`gfgbmidfbcfpcbbfjkkinusuu~"
    "LOONQRRQOROORNSPNNTUPNTTTSSRTVPNTQUULPMONRNROQOPLPNQONPQ)4-+3,14"
    "~~zltt~~~x}~{~kodivy~kqiijqp~~i~^birvpqqsuosrw~uh~~~~~~~~~~~~~~~",
    // 0xe5
    "~~~~~~~~~tg~~y~~~~~~~~~~~~~~~~~~_~nsxv~tsstwmmkmkkklllllmlpvqpp~"
    "wgolmiopokvtmplkoulljorrsruyvy~n{gmkkfmlmhsojlhilvihhlppqotzyz{~"
    "6<=@C095275:83:2299;A=;EA@I;4;;9==@=27:=CFFFN4283;A=GGL57:6<585:"
    "~~~ryz~~~~~~~~qujo|~~qwoopwv~~o~dhox|vwwx{uyx}~zn~~~~~~~~~~~~~~~",
    // 0xe6
    "~~~~~~~~~re~~w~~~~~~~~~~~~~~~~~~^~lqvu}rqqrukkiliiijjjjkkkotooo~"
    "ufmjlhmnmitrlnjjmtjjinppqpsxtx~lyfliiekkkfrnhjggkuggfjooonrywyy~"
    "9:><;<@<54;44:77=<>:910345@5067855>@B@DC6>6R:6<7:;:38:=9;D;@<DAB"
    "~~~qxx~~~|~~~~psimz}~ovmmnut~~m~bfmwztvvwzsxv|~yl~~~~~~~~~~~~~~~",
    // 0xe7
    "~~~~~~~~~re~~w~~~~~~~~~~~~~~~~~~^~lqvu}rqqrukkiliiijjjjkkjotonn~"
    "ufmjlgmnmitrlnjjmtjjimppqpswtw~lyekiidkkkfrnhjggkuggfjooonrywyy~"
    "F>8<6@EE45@<>B<;;<E:17ABL:.3<EG<@B:E6AA66:::5;;@C7C+56<9@A>9;85>"
    "~~~qxx~~~|~~~~psimz}~ovmmnut~~m~bfmwztuvwzsxv|~yl~~~~~~~~~~~~~~~",
    // 0xe8
    "~~~~~~~~~qd~~v~~~~~~~~~~~~~~~~~~]~kput|qppqtjjhkhhhiiiijjimsnmm~"
    "telikflmlhsqkmihlriihlooporvsv~kxdjhhcjjjeqmgiefjtffeimnnlqxvxx~"
    "4;=8@@G69;::<=<==><BFH9;88GBJIBBI2;9@64839):D956A@;7:;;9DIC@7975"
    "~~}oww~~~{~~~~orhly|~ntllmts~~l~aeluysttvxrwuz~xk~~~~~~~~~~~~~~~",
    // 0xe9
    "~~~~~~~~~na~~s~~~~~~~~~~~~~~~~~~Y|hmrqynmmnqggeheeeffffgggkpkkk~"
    "qbifhdijiepnhjffipffejllmlotpt~hubheeagggbnjdfccgqccbfkkkjnusuu~"
    "//73B7A0<B@D58@DDG><9926126474E:11;<=D4BB>>5C8ILLIFEGHILAC@7>=CP"
    "~~{mtt~~~x}~{~loeivy~kriijqp~~i~^bisvprrsvotrx~uh~~~~~~~~~~~~~~~",
    // 0xea
    "~~~~~~~~~th~~z~~~~~~~~~~~~~~~~~~`~otyw~utsuwnnknlllmmmmmmmqvrqq~"
    "xhpmnjopokwtnpmlpvmmkpsstrvzwz~o|hnkkgnmnitpkmijmwjiimqqrpt{z{|~"
    "677787678777777777>U0/0/6SSRTVJNTQUULPMONRNRN3,P5=;:B@D;8CCGDDDE"
    "~~~sz{~~~~~~~~rvko}~~rxppqxw~~p~eipy}wxxy|vzy~~{o~~~~~~~~~~~~~~~",
    // 0xeb
    "~~~~~~~~~pc~~u~~~~~~~~~~~~~~~~~~[~jots{poopsiigjggghhhhiihmrmll~"
    "sdkhjeklkgrpjlhhkrhhgknnonquru~jwciggbiiidplfhdeiseedhmmmlpwuww~"
    ">=5>8=@C><3+78A69=>68<@@;CB@@;;=22@;A235>54A5BB;4A64AE5B=:D=@DAB"
    "~~|nvv~~~z~~}~nqgkx{~mskklsr~~k~`dktxrstuwqvtz~wj~~~~~~~~~~~~~~~",
    // 0xec
    "~~~~~~~~~qd~~w~~~~~~~~~~~~~~~~~~]~kput}rpprtjkhkhhhijjjjjjnsnnn~"
    "teljkglmlhsqkmiilsiihmopqorwtw~lxekhhdjjjfqmgjffjtfffinnomqxwxy~"
    "AC6747:C3A32B@CAAGE>B5804:4;6,0F1<=>8E>2B@>BDACC;A:D>=8>@9@<@>GC"
    "~~~pww~~~|~~~~orhly}~oummntt~~l~aflvysuuvyrwv{~xl~~~~~~~~~~~~~~~",
    // 0xed
    "~~~~~~~~~l_~~q~~~~~~~~~~~~~~~~~~Wzfkpowlkkloeecfcccddddeeeinihi|"
    "o`gdfaghgcnlfhddgnddcgjjkjmqnq~fs`ecc^eee`lhbdaaeoaa`diiihlsqss~"
    ";453379=<<2;.;:8>4>=4)1:2398<;<NTQUULPMONRNROQOPLPNQONPQMRNQRNNP"
    "~~ykrr~~~v{~y~jmcgtw}ipgghon~~g~[`gqtnppqtmrpv~sf~~~~~~~~~~~~~~~",
    // 0xee
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=CHGODCCDG<<:=:::;;;;<<<AFA@AT"
    "G7>;=9>@>:FD=@;;>F;;:>BBCBEIFJY=K7<::5<<<7D@9;88<G887;AAA@DKIKK}"
    ";@@>BCBA>C@@C>D@>>EE@>EEECDCEGA>EBEF<A<@=B=B@B@A<A>A>>AA=C>BB>>A"
    "}}QCJJ[VZNSlQsBE:>LOUAH>>@GF}f>}37>ILFHHILEJHN}K=}}c}}}}}}}}}}}}",
    // 0xef
    "~~~~~~~~~ob~~t~~~~~~~~~~~~~~~~~~Z}insrzonnorhhfifffgggghhgkqlkk~"
    "rcjgidjkjfqoikggjpggfjmmnmptqt~ivbhffahhhcokegcdhrddcgklljovtvv~"
    "LOONQRRQOROORNSPNNTUPNTTTSSRTVPNTQUULPKONRNROQOPLPNQONPQ$OGQ,NNJ"
    "~~{muu~~~y~~|~mpfjwz~lrjjkrq~~j~_cjswqrstvpusx~vi~~~~~~~~~~~~~~~",
    // 0xf0
    "~~~~~~~~~{n~~~~~~~~~~~~~~~~~~~~~g~uz~~~|zz|~tururrrtttttttx}xxx~"
    "~ovtuqvwvr}{uwssv}ssrwyz{y|~~~~v~ourrntttp{wqtppt~qppsxxyw{~~~~~"
    "LOONQRRQOROORNSP'1TUPNTTTSSRTV1'TQUULPMONRNROQOPLPNQONPQMRNQRNNQ"
    "~~~z~~~~~~~~~~y|rv~~~y~wwx~~~~v~kpv~~}~~~~|~~~~~v~~~~~~~~~~~~~~~",
    // 0xf1
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=CHGODCCDG<<:=:::;;;;<<<AFA@AT"
    "G7>;=9>@>:FD=@;;>F;;:>BBCBEIFJY=K7<::5<<<7D@9;88<G887;AAA@DKIKK}"
    ";@@>BCBA>C@@C>D@>>EE@>EEECDCEGA>EBEF<A<@=B=B@B@A<A>A>>AA=C>BB>>A"
    "}}QCJJ[VZNSlQsBE:>LOUAH>>@GF}f>}37>ILFHHILEJHN}K=}}c}}}}}}}}}}}}",
    // 0xf2
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=CHGODCCDG<<:=:::;;;;<<<AFA@AT"
    "G7>;=9>@>:FD=@;;>F;;:>BBCBEIFJY=K7<::5<<<7D@9;88<G887;AAA@DKIKK}"
    ";@@>BCBA>C@@C>D@>>EE@>EEECDCEGA>EBEF<A<@=B=B@B@A<A>A>>AA=C>BB>>A"
    "}}QCJJ[VZNSlQsBE:>LOUAH>>@GF}f>}37>ILFHHILEJHN}K=}}c}}}}}}}}}}}}",
    // 0xf3
    "~~~~~~~~~WJ~u]~~~~~~~~~~~~~v~~~~CfQV[ZcWVVWZPPNQNNNOOOOPPPTYTTTh"
    "ZKROQMRSRNYWQSOORYOONSUUVUX^Y^mQ_KPNNIPPPKWSMOLLPZLLKOTTTSW_]__~"
    "JMMLOPPOMPMNPLQNMLRSNMSRRQQPRTNM#OSSJNKMLPLPNOMNJNLOMMNOKPLOPMLO"
    "~~eV^^ojnbg~e~UXNR`ciT[RRSZY~yR~GKR]`Y[[]`X^[b~_Q~~v~~~~~~~~~~~~",
    // 0xf4
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=CHGODCCDG<<:=:::;;;;<<<AFA@AT"
    "G7>;=9>@>:FD=@;;>F;;:>BBCBEIFJY=K7<::5<<<7D@9;88<G887;AAA@DKIKK}"
    ";@@>BCBA>C@@C>D@>>EE@>EEECDCEGA>EBEF<A<@=B=B@B@A<A>A>>AA=C>BB>>A"
    "}}QCJJ[VZNSlQsBE:>LOUAH>>@GF}f>}37>ILFHHILEJHN}K=}}c}}}}}}}}}}}}",
    // 0xf5
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=CHGODCCDG<<:=:::;;;;<<<AFA@AT"
    "G7>;=9>@>:FD=@;;>F;;:>BBCBEIFJY=K7<::5<<<7D@9;88<G887;AAA@DKIKK}"
    "<@@>BCCB@C@@C>DA>>EFA>EEEDDCEGA>EBFF<A=@>C>C@B@A<A>B@>AB=C>BC>>B"
    "}}QCJJ[VZNSlQsBE:>LOUAH>>@GF}f>}37>ILFHHILEJHN}K=}}c}}}}}}}}}}}}",
    // 0xf6
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=CHGODCCDG<<:=:::;;;;<<<AFA@AT"
    "G7>;=9>@>:FD=@;;>F;;:>BBCBEIFJY=K7<::5<<<7D@9;88<G887;AAA@DKIKK}"
    "<@@>BCCB@C@@C>DA>>EFA>EEEDDCEGA>EBFF<A=@>C>C@B@A<A>B@>AB=C>BC>>B"
    "}}QCJJ[VZNSlQsBE:>LOUAH>>@GF}f>}37>ILFHHILEJHN}K=}}c}}}}}}}}}}}}",
    // 0xf7
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=CHGODCCDG<<:=:::;;;;<<<AFA@AT"
    "G7>;=9>@>:FD=@;;>F;;:>BBCBEIFJY=K7<::5<<<7D@9;88<G887;AAA@DKIKK}"
    "<@@>BCCB@C@@C>DA>>EFA>EEEDDCEGA>EBFF<A=@>C>C@B@A<A>B@>AB=C>BC>>B"
    "}}QCJJ[VZNSlQsBE:>LOUAH>>@GF}f>}37>ILFHHILEJHN}K=}}c}}}}}}}}}}}}",
    // 0xf8
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=CHGODCCDG<<:=:::;;;;<<<AFA@AT"
    "G7>;=9>@>:FD=@;;>F;;:>BBCBEIFJY=K7<::5<<<7D@9;88<G887;AAA@DKIKK}"
    "<@@>BCCB@C@@C>DA>>EFA>EEEDDCEGA>EBFF<A=@>C>C@B@A<A>B@>AB=C>BC>>B"
    "}}QCJJ[VZNSlQsBE:>LOUAH>>@GF}f>}37>ILFHHILEJHN}K=}}c}}}}}}}}}}}}",
    // 0xf9
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=CHGODCCDG<<:=:::;;;;<<<AFA@AT"
    "G7>;=9>@>:FD=@;;>F;;:>BBCBEIFJY=K7<::5<<<7D@9;88<G887;AAA@DKIKK}"
    "<@@>BCCB@C@@C>DA>>EFA>EEEDDCEGA>EBFF<A=@>C>C@B@A<A>B@>AB=C>BC>>B"
    "}}QCJJ[VZNSlQsBE:>LOUAH>>@GF}f>}37>ILFHHILEJHN}K=}}c}}}}}}}}}}}}",
    // 0xfa
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=CHGODCCDG<<:=:::;;;;<<<AFA@AT"
    "G7>;=9>@>:FD=@;;>F;;:>BBCBEIFJY=K7<::5<<<7D@9;88<G887;AAA@DKIKK}"
    "<@@>BCCB@C@@C>DA>>EFA>EEEDDCEGA>EBFF<A=@>C>C@B@A<A>B@>AB=C>BC>>B"
    "}}QCJJ[VZNSlQsBE:>LOUAH>>@GF}f>}37>ILFHHILEJHN}K=}}c}}}}}}}}}}}}",
    // 0xfb
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=CHGODCCDG<<:=:::;;;;<<<AFA@AT"
    "G7>;=9>@>:FD=@;;>F;;:>BBCBEIFJY=K7<::5<<<7D@9;88<G887;AAA@DKIKK}"
    "<@@>BCCB@C@@C>DA>>EFA>EEEDDCEGA>EBFF<A=@>C>C@B@A<A>B@>AB=C>BC>>B"
    "}}QCJJ[VZNSlQsBE:>LOUAH>>@GF}f>}37>ILFHHILEJHN}K=}}c}}}}}}}}}}}}",
    // 0xfc
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=CHGODCCDG<<:=:::;;;;<<<AFA@AT"
    "G7>;=9>@>:FD=@;;>F;;:>BBCBEIFJY=K7<::5<<<7D@9;88<G887;AAA@DKIKK}"
    "<@@>BCCB@C@@C>DA>>EFA>EEEDDCEGA>EBFF<A=@>C>C@B@A<A>B@>AB=C>BC>>B"
    "}}QCJJ[VZNSlQsBE:>LOUAH>>@GF}f>}37>ILFHHILEJHN}K=}}c}}}}}}}}}}}}",
    // 0xfd
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=CHGODCCDG<<:=:::;;;;<<<AFA@AT"
    "G7>;=9>@>:FD=@;;>F;;:>BBCBEIFJY=K7<::5<<<7D@9;88<G887;AAA@DKIKK}"
    "<@@>BCCB@C@@C>DA>>EFA>EEEDDCEGA>EBFF<A=@>C>C@B@A<A>B@>AB=C>BC>>B"
    "}}QCJJ[VZNSlQsBE:>LOUAH>>@GF}f>}37>ILFHHILEJHN}K=}}c}}}}}}}}}}}}",
    // 0xfe
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=CHGODCCDG<<:=:::;;;;<<<AFA@AT"
    "G7>;=9>@>:FD=@;;>F;;:>BBCBEIFJY=K7<::5<<<7D@9;88<G887;AAA@DKIKK}"
    "<@@>BCCB@C@@C>DA>>EFA>EEEDDCEGA>EBFF<A=@>C>C@B@A<A>B@>AB=C>BC>>B"
    "}}QCJJ[VZNSlQsBE:>LOUAH>>@GF}f>}37>ILFHHILEJHN}K=}}c}}}}}}}}}}}}",
    // 0xff
    "}}}}}}}p}D6ybI}}}}}}}}}}}}}c}}}z/R=CHGODCCDG<<:=:::;;;;<<<AFA@AT"
    "G7>;=9>@>:FD=@;;>F;;:>BBCBEIFJY=K7<::5<<<7D@9;88<G887;AAA@DKIKK}"
    "<@@>BCCB@C@@C>DA>>EFA>EEEDDCEGA>EBFF<A=@>C>C@B@A<A>B@>AB=C>BC>>B"
    "}}QCJJ[VZNSlQsBE:>LOUAH>>@GF}f>}37>ILFHHILEJHN}K=}}c}}}}}}}}}}}}",
}};

}  // namespace qvx::text_model
