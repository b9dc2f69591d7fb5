// The text model's tables, written by tools/text_model/build.py from the data that
// tools/text_model/SOURCES.md names: not to be edited by hand.
#include "cipher/text_model.hpp"

namespace qvx::text_model {

// -ln P of each byte in text, in levels.
const std::string_view byte_levels =
    "}}}}}}}p}D5ubI}}}}}}}}}}}}}]}}}w.R=DHEODCCEK<<:=:::;;;;<<<@FAA@T"
    "G6=;=8>>>9EC=>;;>F;;:>BBCADIFIX>K4;984;::5A<7956:E6669=>@<AJIJW}"
    "@CCDFFEDBFCCEBICFEIIGEIIIFHFIIFAGDIH>CABCDCEEEEE>CCCCBEEAEBCDBAE"
    "}}M<DDVQTIMkKrHK9=KNZHMD@AHG}gH}8<DKOIJJLNLPNS}KA}}e}}}}}}}}}}}}";

// -ln P of each byte after each byte, in levels: a row for each byte before,
// in four lines of 64.
const std::array<std::string_view, 256> pair_levels = {{
    // 0x00
    "}}}}}}}p}D5ubI}}}}}}}}}}}}}]}}}w.R=DHEODCCEK<<:=:::;;;;<<<@FAA@T"
    "G6=;=8>>>9EC=>;;>F;;:>BBCADIFIX>K4;984;::5A<7956:E6669=>@<AJIJW}"
    "@CCDFFEDBFCCEBICFEIIGEIIIFHFIIFAGDIH>CABCDCEEEEE>CCCCBEEAEBCDBAE"
    "}}M<DDVQTIMkKrHK9=KNZHMD@AHG}gH}8<DKOIJJLNLPNS}KA}}e}}}}}}}}}}}}",
    // 0x01
    "}}}}}}}p}D5ubI}}}}}}}}}}}}}]}}}w.R=DHEODCCEK<<:=:::;;;;<<<@FAA@T"
    "G6=;=8>>>9EC=>;;>F;;:>BBCADIFIX>K4;984;::5A<7956:E6669=>@<AJIJW}"
    "@CCDFFEDBFCCEBICFEIIGEIIIFHFIIFAGDIH>CABCDCEEEEE>CCCCBEEAEBCDBAE"
    "}}M<DDVQTIMkKrHK9=KNZHMD@AHG}gH}8<DKOIJJLNLPNS}KA}}e}}}}}}}}}}}}",
    // 0x02
    "}}}}}}}p}D5ubI}}}}}}}}}}}}}]}}}w.R=DHEODCCEK<<:=:::;;;;<<<@FAA@T"
    "G6=;=8>>>9EC=>;;>F;;:>BBCADIFIX>K4;984;::5A<7956:E6669=>@<AJIJW}"
    "@CCDFFEDBFCCEBICFEIIGEIIIFHFIIFAGDIH>CABCDCEEEEE>CCCCBEEAEBCDBAE"
    "}}M<DDVQTIMkKrHK9=KNZHMD@AHG}gH}8<DKOIJJLNLPNS}KA}}e}}}}}}}}}}}}",
    // 0x03
    "}}}}}}}p}D5ubI}}}}}}}}}}}}}]}}}w.R=DHEODCCEK<<:=:::;;;;<<<@FAA@T"
    "G6=;=8>>>9EC=>;;>F;;:>BBCADIFIX>K4;984;::5A<7956:E6669=>@<AJIJW}"
    "@CCDFFEDBFCCEBICFEIIGEIIIFHFIIFAGDIH>CABCDCEEEEE>CCCCBEEAEBCDBAE"
    "}}M<DDVQTIMkKrHK9=KNZHMD@AHG}gH}8<DKOIJJLNLPNS}KA}}e}}}}}}}}}}}}",
    // 0x04
    "}}}}}}}p}D5ubI}}}}}}}}}}}}}]}}}w.R=DHEODCCEK<<:=:::;;;;<<<@FAA@T"
    "G6=;=8>>>9EC=>;;>F;;:>BBCADIFIX>K4;984;::5A<7956:E6669=>@<AJIJW}"
    "@CCDFFEDBFCCEBICFEIIGEIIIFHFIIFAGDIH>CABCDCEEEEE>CCCCBEEAEBCDBAE"
    "}}M<DDVQTIMkKrHK9=KNZHMD@AHG}gH}8<DKOIJJLNLPNS}KA}}e}}}}}}}}}}}}",
    // 0x05
    "}}}}}}}p}D5ubI}}}}}}}}}}}}}]}}}w.R=DHEODCCEK<<:=:::;;;;<<<@FAA@T"
    "G6=;=8>>>9EC=>;;>F;;:>BBCADIFIX>K4;984;::5A<7956:E6669=>@<AJIJW}"
    "@CCDFFEDBFCCEBICFEIIGEIIIFHFIIFAGDIH>CABCDCEEEEE>CCCCBEEAEBCDBAE"
    "}}M<DDVQTIMkKrHK9=KNZHMD@AHG}gH}8<DKOIJJLNLPNS}KA}}e}}}}}}}}}}}}",
    // 0x06
    "}}}}}}}p}D5ubI}}}}}}}}}}}}}]}}}w.R=DHEODCCEK<<:=:::;;;;<<<@FAA@T"
    "G6=;=8>>>9EC=>;;>F;;:>BBCADIFIX>K4;984;::5A<7956:E6669=>@<AJIJW}"
    "@CCDFFEDBFCCEBICFEIIGEIIIFHFIIFAGDIH>CABCDCEEEEE>CCCCBEEAEBCDBAE"
    "}}M<DDVQTIMkKrHK9=KNZHMD@AHG}gH}8<DKOIJJLNLPNS}KA}}e}}}}}}}}}}}}",
    // 0x07
    "~~~~~~~w~1<|iP~~~~~~~~~~~~~d~~~~0XDKOLVKJILRCDBDBBBCCCCDDCGMGHG["
    "N=EC9@EFF8LJDFCBFMCB8FHIJH9P-P/EQ4BA@7C897HD8A<=69=2.A99GDHQPQ_~"
    "GJJJLMLKIMJJLHPJMKPPNKPPPMOLOPMHNKPOFJHIJKJLLKLLFJJJJILLGLIJKHHL"
    "~~TD6K^X[PTrRy9R49RUbOTKGHON~nN~>DKRV9Q9RUSV:Z~RH~~l~~~~~~~~~~~~",
    // 0x08
    "}}}}}}}p}D5ubI}}}}}}}}}}}}}]}}}w.R=DHEODCCEK<<:=:::;;;;<<<@FAA@T"
    "G6=;=8>>>9EC=>;;>F;;:>BBCADIFIX>K4;984;::5A<7956:E6669=>@<AJIJW}"
    "@CCDFFEDBFCCEBICFEIIGEIIIFHFIIFAGDIH>CABCDCEEEEE>CCCCBEEAEBCDBAE"
    "}}M<DDVQTIMkKrHK9=KNZHMD@AHG}gH}8<DKOIJJLNLPNS}KA}}e}}}}}}}}}}}}",
    // 0x09
    "~~~~~~~~~'L~~{~~~~~~~~~~~~~~~~~~3SD==GJH:N>Me<M>D3333@@>>>F>,DYT"
    "QADBAGAEDCQKHHFCDWACBGHGKWKD<HT=QBE=A9<HJ;PMC@AF@O@@BCHEDULEP>`~"
    "ruuvxxwwtxvuwt{uxw{{zw{{{xzx{|xsyv{{qustuvuwxwwwquuvutwwswtuvtsw"
    "~~TNPY~~^{~~~~T^EO}~~z~vrszy~~z~dOQPLHKOPPRQNR~fs~~~~~~~~~~~~~~~",
    // 0x0a
    "~~~~~~~a~61pOQ~~~~~~~~~~~~~~~~~~+dG6J=]GFTAUTB9<887;;=====OZ8FM["
    "T56899:8<6<7868<7D955<=>D<AFCUZ>F=@=>@@C@=EDCABCALC=@CDEIHHHQBf~"
    "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~"
    "~~O>DETT[NW~~~IR5HGOLHZB9<@J~~A~64JLIBDFFGOPMR~_H~~~~~~~~~~~~~~~",
    // 0x0b
    "~~~~~~~s~G8xeL~~~~~~~~~~~~~`~~~z0UAGKISGFFIN@@=A===>>@@@@@CIDDCW"
    "J9A>0<5BB=IFAB>>BI>.=BEEFEGLJL[BN7><;/>==8D@:<9/=H/99<BBDADNLNZ~"
    "CFFGIIHHFIGGHELFIHLLKHLLLIKILMJDJGLLBGDEFGFHIHHHBFFGFEHHDHFFGEDH"
    "~~6@GHYTWLQnOvKN<ANQ^KQGCDKJ~jK~;@GORLMNOQPSQW~NE~~h~~~~~~~~~~~~",
    // 0x0c
    "~~~~~~~~~W#~v9~~~~~~~~~~~~~q~~~~CfQX]YdXVVY`PQOQOOOPPPPQQPTYTTTh"
    "[KRPQMRSRNYWQSOOSZOONSUVWUX^Z^mR_IOMMHPOOJUPLNJKOYKKJNRSTQU_^_l~"
    "TWWWYZYXVZWWYU^WZX^][X^^^Z]Y]^ZT[X]]SWUVWXWYYXYYSWWWWVXYTYVWXUUY"
    "~~bQXXkfi^b~`~[`NR`co]bXTU][~{[~LQX`c]__`cadch~`U~~y~~~~~~~~~~~~",
    // 0x0d
    "~~~~~~~~~p#~~v~~~~~~~~~~~~~~~~~~Z~jpur|`oorwijgjgggiiiiiiilrmml~"
    "sdjhjfkkkgrojlhhkrhhglnnonpusu~kwahfeahghbmiegccgrddcfkkmjmwvw~~"
    "looprrrqosppqnvorquutquuurtruvsmtpuukpnnoqorrqqqlpopooqrmroppnnq"
    "~~`iqq~}~uz~x~twfjwz~tzpmntt~~t~eiqx{uwwx{y|{~~wn~~~~~~~~~~~~~~~",
    // 0x0e
    "}}}}}}}p}D5ubI}}}}}}}}}}}}}]}}}w.R=DHEODCCEK<<:=:::;;;;<<<@FAA@T"
    "G6=;=8>>>9EC=>;;>F;;:>BBCADIFIX>K4;984;::5A<7956:E6669=>@<AJIJW}"
    "@CCDFFEDBFCCEBICFEIIGEIIIFHFIIFAGDIH>CABCDCEEEEE>CCCCBEEAEBCDBAE"
    "}}M<DDVQTIMkKrHK9=KNZHMD@AHG}gH}8<DKOIJJLNLPNS}KA}}e}}}}}}}}}}}}",
    // 0x0f
    "}}}}}}}p}D5ubI}}}}}}}}}}}}}]}}}w.R=DHEODCCEK<<:=:::;;;;<<<@FAA@T"
    "G6=;=8>>>9EC=>;;>F;;:>BBCADIFIX>K4;984;::5A<7956:E6669=>@<AJIJW}"
    "@CCDFFEDBFCCEBICFEIIGEIIIFHFIIFAGDIH>CABCDCEEEEE>CCCCBEEAEBCDBAE"
    "}}M<DDVQTIMkKrHK9=KNZHMD@AHG}gH}8<DKOIJJLNLPNS}KA}}e}}}}}}}}}}}}",
    // 0x10
    "}}}}}}}p}D5ubI}}}}}}}}}}}}}]}}}w.R=DHEODCCEK<<:=:::;;;;<<<@FAA@T"
    "G6=;=8>>>9EC=>;;>F;;:>BBCADIFIX>K4;984;::5A<7956:E6669=>@<AJIJW}"
    "@CCDFFEDBFCCEBICFEIIGEIIIFHFIIFAGDIH>CABCDCEEEEE>CCCCBEEAEBCDBAE"
    "}}M<DDVQTIMkKrHK9=KNZHMD@AHG}gH}8<DKOIJJLNLPNS}KA}}e}}}}}}}}}}}}",
    // 0x11
    "}}}}}}}p}D5ubI}}}}}}}}}}}}}]}}}w.R=DHEODCCEK<<:=:::;;;;<<<@FAA@T"
    "G6=;=8>>>9EC=>;;>F;;:>BBCADIFIX>K4;984;::5A<7956:E6669=>@<AJIJW}"
    "@CCDFFEDBFCCEBICFEIIGEIIIFHFIIFAGDIH>CABCDCEEEEE>CCCCBEEAEBCDBAE"
    "}}M<DDVQTIMkKrHK9=KNZHMD@AHG}gH}8<DKOIJJLNLPNS}KA}}e}}}}}}}}}}}}",
    // 0x12
    "}}}}}}}p}D5ubI}}}}}}}}}}}}}]}}}w.R=DHEODCCEK<<:=:::;;;;<<<@FAA@T"
    "G6=;=8>>>9EC=>;;>F;;:>BBCADIFIX>K4;984;::5A<7956:E6669=>@<AJIJW}"
    "@CCDFFEDBFCCEBICFEIIGEIIIFHFIIFAGDIH>CABCDCEEEEE>CCCCBEEAEBCDBAE"
    "}}M<DDVQTIMkKrHK9=KNZHMD@AHG}gH}8<DKOIJJLNLPNS}KA}}e}}}}}}}}}}}}",
    // 0x13
    "}}}}}}}p}D5ubI}}}}}}}}}}}}}]}}}w.R=DHEODCCEK<<:=:::;;;;<<<@FAA@T"
    "G6=;=8>>>9EC=>;;>F;;:>BBCADIFIX>K4;984;::5A<7956:E6669=>@<AJIJW}"
    "@CCDFFEDBFCCEBICFEIIGEIIIFHFIIFAGDIH>CABCDCEEEEE>CCCCBEEAEBCDBAE"
    "}}M<DDVQTIMkKrHK9=KNZHMD@AHG}gH}8<DKOIJJLNLPNS}KA}}e}}}}}}}}}}}}",
    // 0x14
    "}}}}}}}p}D5ubI}}}}}}}}}}}}}]}}}w.R=DHEODCCEK<<:=:::;;;;<<<@FAA@T"
    "G6=;=8>>>9EC=>;;>F;;:>BBCADIFIX>K4;984;::5A<7956:E6669=>@<AJIJW}"
    "@CCDFFEDBFCCEBICFEIIGEIIIFHFIIFAGDIH>CABCDCEEEEE>CCCCBEEAEBCDBAE"
    "}}M<DDVQTIMkKrHK9=KNZHMD@AHG}gH}8<DKOIJJLNLPNS}KA}}e}}}}}}}}}}}}",
    // 0x15
    "}}}}}}}p}D5ubI}}}}}}}}}}}}}]}}}w.R=DHEODCCEK<<:=:::;;;;<<<@FAA@T"
    "G6=;=8>>>9EC=>;;>F;;:>BBCADIFIX>K4;984;::5A<7956:E6669=>@<AJIJW}"
    "@CCDFFEDBFCCEBICFEIIGEIIIFHFIIFAGDIH>CABCDCEEEEE>CCCCBEEAEBCDBAE"
    "}}M<DDVQTIMkKrHK9=KNZHMD@AHG}gH}8<DKOIJJLNLPNS}KA}}e}}}}}}}}}}}}",
    // 0x16
    "}}}}}}}p}D5ubI}}}}}}}}}}}}}]}}}w.R=DHEODCCEK<<:=:::;;;;<<<@FAA@T"
    "G6=;=8>>>9EC=>;;>F;;:>BBCADIFIX>K4;984;::5A<7956:E6669=>@<AJIJW}"
    "@CCDFFEDBFCCEBICFEIIGEIIIFHFIIFAGDIH>CABCDCEEEEE>CCCCBEEAEBCDBAE"
    "}}M<DDVQTIMkKrHK9=KNZHMD@AHG}gH}8<DKOIJJLNLPNS}KA}}e}}}}}}}}}}}}",
    // 0x17
    "}}}}}}}p}D5ubI}}}}}}}}}}}}}]}}}w.R=DHEODCCEK<<:=:::;;;;<<<@FAA@T"
    "G6=;=8>>>9EC=>;;>F;;:>BBCADIFIX>K4;984;::5A<7956:E6669=>@<AJIJW}"
    "@CCDFFEDBFCCEBICFEIIGEIIIFHFIIFAGDIH>CABCDCEEEEE>CCCCBEEAEBCDBAE"
    "}}M<DDVQTIMkKrHK9=KNZHMD@AHG}gH}8<DKOIJJLNLPNS}KA}}e}}}}}}}}}}}}",
    // 0x18
    "}}}}}}}p}D5ubI}}}}}}}}}}}}}]}}}w.R=DHEODCCEK<<:=:::;;;;<<<@FAA@T"
    "G6=;=8>>>9EC=>;;>F;;:>BBCADIFIX>K4;984;::5A<7956:E6669=>@<AJIJW}"
    "@CCDFFEDBFCCEBICFEIIGEIIIFHFIIFAGDIH>CABCDCEEEEE>CCCCBEEAEBCDBAE"
    "}}M<DDVQTIMkKrHK9=KNZHMD@AHG}gH}8<DKOIJJLNLPNS}KA}}e}}}}}}}}}}}}",
    // 0x19
    "}}}}}}}p}D5ubI}}}}}}}}}}}}}]}}}w.R=DHEODCCEK<<:=:::;;;;<<<@FAA@T"
    "G6=;=8>>>9EC=>;;>F;;:>BBCADIFIX>K4;984;::5A<7956:E6669=>@<AJIJW}"
    "@CCDFFEDBFCCEBICFEIIGEIIIFHFIIFAGDIH>CABCDCEEEEE>CCCCBEEAEBCDBAE"
    "}}M<DDVQTIMkKrHK9=KNZHMD@AHG}gH}8<DKOIJJLNLPNS}KA}}e}}}}}}}}}}}}",
    // 0x1a
    "}}}}}}}p}D5ubI}}}}}}}}}}}}}]}}}w.R=DHEODCCEK<<:=:::;;;;<<<@FAA@T"
    "G6=;=8>>>9EC=>;;>F;;:>BBCADIFIX>K4;984;::5A<7956:E6669=>@<AJIJW}"
    "@CCDFFEDBFCCEBICFEIIGEIIIFHFIIFAGDIH>CABCDCEEEEE>CCCCBEEAEBCDBAE"
    "}}M<DDVQTIMkKrHK9=KNZHMD@AHG}gH}8<DKOIJJLNLPNS}KA}}e}}}}}}}}}}}}",
    // 0x1b
    "~~~~~~~~~]O~zc~~~~~~~~~~~~~v~~~~HkV]b_i][[_dUVSVSSSUUUUUUUY_YYYm"
    "`PWTVRWWWS_]VXTTW_TTSXZZ[Z]#`brWdMTRRMTSTNYUQSOOS_PPORWXYVYdcdq~"
    "X[[]___^[`]]^Zc[`^bba^bcb_a_bc`Ya]bbW]Z[[^[__^^^X][][[^_Y_[]]ZZ^"
    "~~gU^^ojnbg~e~adRVdgsag]YZaa~~a~QU^ehbddehfihm~eZ~~~~~~~~~~~~~~~",
    // 0x1c
    "}}}}}}}p}D5ubI}}}}}}}}}}}}}]}}}w.R=DHEODCCEK<<:=:::;;;;<<<@FAA@T"
    "G6=;=8>>>9EC=>;;>F;;:>BBCADIFIX>K4;984;::5A<7956:E6669=>@<AJIJW}"
    "@CCDFFEDBFCCEBICFEIIGEIIIFHFIIFAGDIH>CABCDCEEEEE>CCCCBEEAEBCDBAE"
    "}}M<DDVQTIMkKrHK9=KNZHMD@AHG}gH}8<DKOIJJLNLPNS}KA}}e}}}}}}}}}}}}",
    // 0x1d
    "}}}}}}}p}D5ubI}}}}}}}}}}}}}]}}}w.R=DHEODCCEK<<:=:::;;;;<<<@FAA@T"
    "G6=;=8>>>9EC=>;;>F;;:>BBCADIFIX>K4;984;::5A<7956:E6669=>@<AJIJW}"
    "@CCDFFEDBFCCEBICFEIIGEIIIFHFIIFAGDIH>CABCDCEEEEE>CCCCBEEAEBCDBAE"
    "}}M<DDVQTIMkKrHK9=KNZHMD@AHG}gH}8<DKOIJJLNLPNS}KA}}e}}}}}}}}}}}}",
    // 0x1e
    "}}}}}}}p}D5ubI}}}}}}}}}}}}}]}}}w.R=DHEODCCEK<<:=:::;;;;<<<@FAA@T"
    "G6=;=8>>>9EC=>;;>F;;:>BBCADIFIX>K4;984;::5A<7956:E6669=>@<AJIJW}"
    "@CCDFFEDBFCCEBICFEIIGEIIIFHFIIFAGDIH>CABCDCEEEEE>CCCCBEEAEBCDBAE"
    "}}M<DDVQTIMkKrHK9=KNZHMD@AHG}gH}8<DKOIJJLNLPNS}KA}}e}}}}}}}}}}}}",
    // 0x1f
    "~~~~~~~r~F7wdK~~~~~~~~~~~~~_~~~y0T@FJHQFEEGM>><@<<<====>>>(HCCBV"
    "I8@=@:AAA;GE@A==AH==<ADDECFKHKZAM6=;:6=<<7C>9;78<G888;AAB@CLKLY~"
    "BEEFHHGGDHFEGDKEHGKKJGKKKHJHKLHCIFKKAECDEFEGHGGGAEEFEDGGCGDEFDCG"
    "~~P>FGXSVKOmNuJM;@MP]JPFBCJI~iJ~:>FMQKLMNPNRPU~MC~~g~~~~~~~~~~~~",
    // 0x20
    "~~~~~~~p~OAm~G~~~~~~~~~~~~~~~~~~)M7<A=J=;M>KO;HB:<:A>@:=DEFI;@IS"
    "J7;9<=;>@9HC;<=9:K<96@A<GAJ@CGWAE697799<:7A<:9898D:65;;<C@AA>CX~"
    "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~"
    "~~H<DDUOUGPngpGJ9=IPXHRB>BGM~~O~7@DOPKLNOPILIO~b<~~~~~~~~~~~~~~~",
    // 0x21
    "~~~~~~~~~I.~~S~~~~~~~~~~~~~V~~~~/:9Q;JL:=9HN>(I2C__````aaaEB@-IF"
    "P>MH5>cccGigJJM`EjM@JIJPgeh98L|8FDHD8BEPG@eaOMOJPL7>FUMcdbePmH=~"
    "dgghjjiifjhgifmgjimmlimmmjljmnjekhmmcgefghgijiiicggggfiieifghfei"
    "~~Mahizuxmq~p~lo^bor~lrhdelk~~l~]aIWsmnoprptrw~oe~~~~~~~~~~~~~~~",
    // 0x22
    "~~~~~~~~~M2~~]~~~~~~~~~~~~~g~~~~.R5=4;PFJ;IN/B=@B>BEFJJLLJ.>HQ.K"
    "P:A;;;@>7>HE=<>A=K@:=<G@DFGJ@IGBB7;3;>6@6<JB;=5B;K@67B9CBHFONIV~"
    "x{{|~~}|z~{{}z~{~}~~~}~~~~~~~~~y~|~~w{yz{|{}}}}}w{{{{z}}y}z{|zy}"
    "~~NV`W~~~~~~~~ahS_b~~YfXSf`~~~~~NXAL^Y_]bcla`~~V=~~~~~~~~~~~~~~~",
    // 0x23
    "~~~~~~~~~A8~~{~~~~~~~~~~~~~a~~~~)@F-HI~GXODZK@PF6466777766OUANUU"
    "P;<:<<<QF7wI>JDYFwKBPRKV@^uKMKS>Z897/58KG6XJCGIN=MFCCFPM6^ESZSQ~"
    "ruuuwwwvtxuuws{uxv{zyvz{zxzwz{xryuzzpusttvtwwvwwqutuutvwrwtuussv"
    "~~Rovv~~~z~~}~y|de}~~z~u^szy~~y~XXS^~ee|`~~~~~~Ss~~~~~~~~~~~~~~~",
    // 0x24
    "~~~~~~~~~VD~~w~~~~~~~~~~~~~Z~~~~6C<:BF}A4ICVGOL=929CHLOjj]TMPnR:"
    "8>>:8<;<A=HB8=B=8M><;F=F>oqTGJD5W7:4483:<6S=76763D805<9:4=C0PL~~"
    "mppqsssrptqqsowptrvvurvwvsusvwtnuqvvlqopprpssrrrmqpqpprsnspqqoor"
    "~~VjrY~~~v{~y~uxTYx{~u{qnovu~~u~f3Da|vxxy|R}|~~yo~~~~~~~~~~~~~~~",
    // 0x25
    "~~~~~~~~~Q@~~y~~~~~~~~~~~~~~~~~~:~@AH=VIEGFSR@4L:@<BIEQOLNKYFKTS"
    "Z@8HNIDN>IXsHALL@UQADJMLEADJGUONVBC91CBIGAJD5ALI7MA%J6HFAIDJy{~~"
    "psstvvuusvtsurysvuyyxuyyyvxvyzwqwtyyosqrstsuvuuuosstsruuqusstrqu"
    "~~Xctu~~~y}~|~x{cn{~~x~tpqxw~~x~imTd~yd{|~|~~~~^q~~~~~~~~~~~~~~~",
    // 0x26
    "~~~~~~~~~C6~~p~~~~~~~~~~~~~U~~~~*QC1Bl-=A@@q@75BD50<=FScccQ>QB@R"
    "S8E;ADA2MAlS2<K<;l@::KDMihOD:DL>O5JCELE4BDgc5CDD=6E<JGeGgdgGoq~~"
    "fiijllkkimjjkhoilkoonkooolnlopmgnjooejhhikillkkkfjijiikkglijjhhk"
    "~~Hckk|wzot~r~nq`dqt~ntOWhnn~~n~UcHSuoqqrusvtz~qh~~~~~~~~~~~~~~~",
    // 0x27
    "~~~~~~~~~K0~~e~~~~~~~~~~~~~~~~~~+J;E=/G:D4AD398>A@DFILLIKK59;E=H"
    "J=E>BADE=>LFD>BDBLC79ACFELLD2@D==6><=6>A88EF<>69@J:55;DABCGEEBI~"
    "ruuuwxwvtxuuws{uxv{zyvz{{xzwz{xryvzzqustuvuwwvwwqutuutvwrwtuussw"
    "~~:DS_~_[YV~}~ZeHF}~XU~NRXzy~~y~AOLR[bbe}eUPK~~Os~~~~~~~~~~~~~~~",
    // 0x28
    "~~~~~~~~~[<~~|~~~~~~~~~~~~~~~~~~;E8B66C55/;N]><D=7;BEEIEEGLQ5LNA"
    "B7:7<:<=79B>=<:9;E;5;>><;FI>@`R2F884:89>57E@;;947J:/9;:AAFDER[R~"
    "svvvxyxwuyvvxt|vyw||zw|||y{x{|ytzw|{rvtuvwvxxwxxrvvvvuxxsxuvwttx"
    "~~HFML~~^`~~~~MO>ET[aNZEDFRO~~z~=GGMNKOPRMNLMU~~P~~~~~~~~~~~~~~~",
    // 0x29
    "~~~~~~~~~D)~~V~~~~~~~~~~~~~Z~~~~*R:VHQN@=0EK2F2DRX`ooooppo2.5KGF"
    "YWHWXlr]fSxcq`b;`yoXXruuvtwB@9VC<STNPNTnVNtRJTOQRxRITUYrs]REJG~~"
    "svvwyyxwuyvvxu|vyx||zw|||y{y||ytzw|{rvtuvwvxxwxxrvvvvuxxsxuvwttx"
    "~~K`Yw~~~|~~~~{~cq~~~{ZwTT{z~~{~O[JJ^VVXg^YQR`~Nt~~~~~~~~~~~~~~~",
    // 0x2a
    "~~~~~~~Y~E4~~S~~~~~~~~~~~~~`~~~~*S=MCFVC:3)R:991TDMMNYU^KS6J=CHH"
    "OA>>@FFGOFDLIAEC@DC=AEIFAJR==GN@J:<7:@>EA>OC>>>>:T=5<@DLAJRLFHV~"
    "psstvvuuswtturysvuyyxuyyyvxvyzwqxtyyotrrsusvvuuuptstssuuqvsttrru"
    "~~Rmuu~~~y~~|~x{O`{~~x~tprxx~~x~X`Qd]]Y`|~}~d~~Or~~~~~~~~~~~~~~~",
    // 0x2b
    "~~~~~~~~~F8~~t~~~~~~~~~~~~~^~~~~,|<KA>N=B7P,<<:5846;<<9=>>;AA8KO"
    "M4;8;47=>8=@:<<=9==<=;A=>=@L@C~@u=;=;=<:::<<<>;=@@><A>:9A>>NFS~~"
    "knnnpqpomqnnpltnqotsrotttqspstqkrossjnlmnonppoppjnnnnmopkpmnollp"
    "~~LXXo~|~tx~v~rvJJvy~sxXkUsr~~r~RhHTytR^vXwzy~~Ul~~~~~~~~~~~~~~~",
    // 0x2c
    "~~~~~~~~~M-~~R~~~~~~~~~~~~~l~~~~&ZKOIS~EYNOYKDJN@333333333_XNT[V"
    "TN[TSaYYO[IPZWHYX~HN_][{^dTRLXUefRQOMKZRYOzZURRMVTWLSXSXYZe~~Y`~"
    "y|||~~~}{~||~z~|~~~~~}~~~~~~~~~z~}~~x|z{|}|~~}~~x||||{~~y~{|}zz~"
    "~~Rv}}~~~~~~~~fiTf~~~~~}yz~~~~~~ScTm~igg~~~~~~~~d~~~~~~~~~~~~~~~",
    // 0x2d
    "~~~~~~~~~W;~~b~~~~~~~~~~~~~c~~~~5]EOKFQHLFCOP+DI1249;;;<:;[NMI4O"
    "V9::<<:@B=GB<<A<<H@:<AA:FOFK8E_RV676675<;9F=489;7C:67=;@=JAWWPZ~"
    "x{{|~~~}{~||}z~{~}~~~}~~~~~~~~~y~|~~w|z{{}{~~}}}x|{|{{}~y~{||zz}"
    "~~OGNTf~_Yf~ff[b<GX_XNbSROWX~~T~ALLYPOHM_Mil_l~eS~~~~~~~~~~~~~~~",
    // 0x2e
    "~~~~~~~~~_.g~M~~~~~~~~~~~~~g~~~~.~BZNJdJVBEWDR0D4.06666666OV;QMb"
    "~H>=DHF:==PPCDH:CV==@JDNKQLP@C~;V<@28<=97>BE=;:3=M>9>;BBENKX]S_~"
    "{~~~~~~~}~~~~|~~~~~~~~~~~~~~~~~{~~~~z~|}~~~~~~~~z~~~~}~~{~}~~||~"
    "~~PWka~~~~~~~~ncT_jj~~~kXY_~~~~~OZTdnffi~~~~f~~i|~~~~~~~~~~~~~~~",
    // 0x2f
    "~~~~~~~~~V6~~j~~~~~~~~~~~~~g~~~~4ZENAGVFOE9B<K@,>9@CBGEE@>OIKI9F"
    "T6@3>BB3:C=I4>D:9IA;><F<EMGNCQFJP3:15==4<<CE3<6=5H;165@5AAEPQLF~"
    "x{{{~~}|z~{{}y~{~}~~~|~~~~~~~~~y~|~~w{yz{|{}}|}}w{{{{z}}x}z{|yy}"
    "~~TT^a~~l]b~~~Z_PRb]fbbWX^~g~~~~NUPZbWUW]`cYX]~~]~~~~~~~~~~~~~~~",
    // 0x30
    "~~~~~~~~~A5~~>~~~~~~~~~~~~~c~~~~0^>QaIaFS@MI493;/123323332;>BPT["
    "N:====<KL;GEFGCKHEFIKEBN6A:YMBZGK6::;;<BIBNMBELMLOPAFKOJ0IO~VNe~"
    "{~~~~~~~}~~~~|~~~~~~~~~~~~~~~~~{~~~~z~|}~~~~~~~~z~~~~}~~{~}~~||~"
    "~~UZ~~~~~~~~~~~~my~~~~~~f|~~~~~~axPY~~k~knf]W~~X|~~~~~~~~~~~~~~~",
    // 0x31
    "~~~~~~~~~A6~~>~~~~~~~~~~~~~g~~~~2~=QKX_EN@RN482F0101111110;>EKHV"
    "O=<=>><LNHDLKF@MJHCNLLDPKECUKD~=M<;:;=<NBILH>FNLDPNJILEDLLIg[O]~"
    "{~~~~~~~}~~~~|~~~~~~~~~~~~~~~~~{~~~~y~|}}~}~~~~~z~}~~}~~{~}~~||~"
    "~~Oe~~~~~~m~~~~~fy~~~~~~m|~~~~~~alNZ~ecie~k`^n~U|~~~~~~~~~~~~~~~",
    // 0x32
    "~~~~~~~~~@6~~>~~~~~~~~~~~~~~~~~~2~=YK[dGH@ML482F-111112222;@EIA`"
    "J;>===:OOKDOKH@ONJAKLA;OEA@VOE^<M:<;;<<GAKOK<=NLKOLGFLOHAON~[Q~~"
    "{~~~~~~~}~~~~|~~~~~~~~~~~~~~~~~{~~~~y~|}}~}~~~~~z~}~~}~~{~}~~||~"
    "~~Ta~~~~~~~~~~g~mn~~~~~~{|~~~~~~dhQ^igei~~g``~~Y|~~~~~~~~~~~~~~~",
    // 0x33
    "~~~~~~~~~@5~~=~~~~~~~~~~~~~~~~~~0~<}P`eGTCZK392E1101111111:>D^<d"
    "K<:;<<;NOA<NMD>NL=;IMJ>NJFE_QI~CN:;;;;;KKRMKFKMKMNNMNMKIIPM~[R~~"
    "y||}~~~~|~}}~{~|~~~~~~~~~~~~~~~z~}~~x}{{|~|~~~~~y}|}||~~z~|}}{{~"
    "~~Za~m~~~~~~~~~~lw~~~~~}f{~~~~~~rgThjmdm~~mjbm~Z{~~~~~~~~~~~~~~~",
    // 0x34
    "~~~~~~~~~>5~~=~~~~~~~~~~~~~~~~~~0~>cWc]GHDRM382E1111111111:>DMEg"
    "I:<;<;<JLGKAJIKKFDHGGJLLFHJVQG~>M;;:::::MKOLJKIJHLMHIGLHFLKbVW~~"
    "y||}~~~~|~}}~{~|~~~~~~~~~~~~~~~z~}~~x}{{|~|~~~~~y}|}||~~z~|}}{{~"
    "~~^X~~~~~~~~~~~~iw~~~~~}y{~~~~~~ifT`mimi~~mib~~S{~~~~~~~~~~~~~~~",
    // 0x35
    "~~~~~~~~~>5~~=~~~~~~~~~~~~~~~~~~0~D}Z]eHZEWJ382F0111111121:>FZO`"
    "K;;;<<:JJ@KMGEKIHLMLECEOHNKbFJ`JN;:;;;8GANB>=E@IDNHCLFBGKJA~b~~~"
    "y||}~~~~|~}|~{~|~~~~~~~~~~~~~~~z~}~~x}z{|}|~~~~~x||}|{~~z~||}{z~"
    "~~i_}m~~~~~~~~~~sw~~~~~}yz~~~~~~r_U~~g~m~~~me~~X{~~~~~~~~~~~~~~~",
    // 0x36
    "~~~~~~~~~>6~~=~~~~~~~~~~~~~l~~~~2lAcff~HFC]M382F2011001110:>CgZ~"
    "R<<:;9:IJDKMHKLKJILKKJLJJJEXQI~;L;;9:78ILGNLMMONNONMPMMIJLMb]P~~"
    "y||}~~~~|~}}~{~|~~~~~~~~~~~~~~~z~}~~x}{{|}|~~~~~x}|}||~~z~||}{z~"
    "~~ab~~~~~~~~~~~~sw~~~~~}hz~~~~~~ckVc~~~~~m~mZ~~U{~~~~~~~~~~~~~~~",
    // 0x37
    "~~~~~~~~~>5~~<~~~~~~~~~~~~~~~~~~2~Ceia~GYE`L382C11000111119>FyU~"
    "N;;:;<<LOJNKONMOMKOKMKOMMKJ~VJ~>N;;;;;;KNMMNMMNKMOMMNLLLLKM~^Z~~"
    "y|||~~~}{~||~z~|~}~~~}~~~~~~~~~y~}~~x|z{|}{~~}~~x|{||{}~y~{||zz}"
    "~~_h}}~~~~~~~~~~sw~~~~~}yz~~~~~~hvUi~~~~~~e~~~~Xz~~~~~~~~~~~~~~~",
    // 0x38
    "~~~~~~~~~>5~~<~~~~~~~~~~~~~l~~~~1~B_if~FHCVL272G1111111111:=GPT~"
    "K9:;;;<MMGF@HIHJDHHIOJNMMFI[SH~BM;::;;:>LKOGBLLKJAOIJIILCKI~Z_~~"
    "y|||~~~}{~||~z~|~}~~~}~~~~~~~~~y~|~~w|z{{}{~~}~~x|{||{}~y~{||zz}"
    "~~^d}}~~~~~~~~~~rw~~~~~|yz~~~~~~bvTal~~l~geeZ~~Sz~~~~~~~~~~~~~~~",
    // 0x39
    "~~~~~~~~~>6~~<~~~~~~~~~~~~~~~~~~1~Fd~V~HZFYN382F1111111110:>JZZ_"
    "I;;<;;<EH@DLJEFAFEJEADBJFIM^TE~<N;;;;<9KFDABH>DKAOHCB:D@L;A~`g~~"
    "y||}~~~~{~}|~{~|~~~~~~~~~~~~~~~z~}~~x|z{|}|~~~~~x||}|{~~z~{|}{z~"
    "~~cf}~~~~~~~~~~~fl~~~c~}fz~~~~~~evV~~mg~~~~~m~~Vz~~~~~~~~~~~~~~~",
    // 0x3a
    "~~~~~~~~~G.~~V~~~~~~~~~~~~~e~~~~'VAXH>eFMNFKPAQ-545555JLPN5Q=FQS"
    "SDBCHFHKKGTNHCEHDTHBEGJMOTTP@CSER=DFIGEIIFWP:C>HEPG@CEFJL]LWQ[~~"
    "vyyy{{{zx|yy{w~x|z~~}z~~~{~{~~|v}y~~tywxxzx{{zzzuyxyyxz{v{xyywwz"
    "~~TXz`~~~~~~~~d~Tb~~~~~yHLP}~~}~Q]R^i_^b`if~~~~iw~~~~~~~~~~~~~~~",
    // 0x3b
    "~~~~~~~~~>(~~V~~~~~~~~~~~~~X~~~~*VC]MW=D]BQUDALNk1111====<[28MQU"
    "w@LULUKo@Vu]UU[JMvICDXrWsqt]GL~nVCILMTLTFI[OWNEOFULBKLRUpmLzYJ~~"
    "psssvvutrvssuqysvtyywtyyyvxvyyvqwtyxosqrstsuutuuossssruupurstqqu"
    "~~L_cc~~~y}~{~w{Rc{~~^}[pqxw~~w~UmOU~VW`W~|`^^~`q~~~~~~~~~~~~~~~",
    // 0x3c
    "~~~~~~~~~^P~~~~~~~~~~~~~~~~a~~~~<8JXHAPGNizbRLQ'RJOWY]Y[]bb{:@KH"
    "V5D1GDHJ9EIR3DHGCVGAC;MPOIQYUZb@~1728CDC:<OF3>@B8M@14<COFTSTbb]~"
    "uxxy{{zzw{yxzw~x{z~~}z~~~{}{~~{v|y~~txvwxyxz{zzztxxyxwzzvzwxywvz"
    "~~TNTW~~c~~~~~PSLR~~~U~_uv}|~~}~KYQXQHHOPQPHFH~~v~~~~~~~~~~~~~~~",
    // 0x3d
    "~~~~~~~~~S8~~k~~~~~~~~~~~~~]~~~~.S)P;CH;FYG~IEODA>FGJROLKVMH@'<T"
    "TIK@EJADQGWJKH=LH[HCBHIMUQLD<LUPAFFAGHFE@>TNGDFEISKCEIFPIFNLVPB~"
    "uxxx{{zyw{xxzv~x{y~~|y~~~{}{~~{v|y~}txvwxyxzzyzztxxxxwzzuzwxyvvz"
    "~~KVWS~~~~~~~~YiMZ`~~}~yd`}|~~|~QTO^WNNTWW~ie~~~v~~~~~~~~~~~~~~~",
    // 0x3e
    "~~~~~~~~~@)~~[~~~~~~~~~~~~~e~~~~-YCBKG:@>8SI669@DFIHJNHMMP=E,A9Z"
    "V8@;;@>;B=KD=;<=7J=88C@B@IJHKC~;L>A<@AACCAMEAAAE>MC=>EBH;IF<RT]~"
    "vxyy{{{zx|yy{w~x|z~~}z~~~{}{~~|v}y~~tywxxzx{{zzzuyxyxxz{v{xyywwz"
    "~~HIMJYc~[~~~~Pi<G_P~~~MAK[_~~}~>GHOLGJLKJCNI`~Nw~~~~~~~~~~~~~~~",
    // 0x3f
    "~~~~~~~~~J*~~k~~~~~~~~~~~~~N~~~~+;5f<B@9838C=>>D]]]H^^K_G^5B8943"
    "KM8^GZ`aKGge_aG^0==AFadJecT:<<zKJM:DJHCGN9c_FGCG6@BBKBFG4_cJ>Cy~"
    "beeehhgfdheegckehfkkifkkkhjhkkhcifkjaecdefeggfggaeeeedggbgdefccg"
    "~~I_ffxsvko~m~im[`mp|jofEGji~~i~Z_EQqkllnpnqpu~QL~~~~~~~~~~~~~~~",
    // 0x40
    "~~~~~~~~~SJ~~x~~~~~~~~~~~~~Z~~~~F~:sDP~GNNXzUSOlSHJNJPkllkoLFT^~"
    "ADEB=E;9JAFK>DDHIuEDKHKqTLsxMK[;U37/.85+65:853493D21649<;:=DVM~~"
    "orrrtutsqurrtpxrusxwvsxxxuwtwxuovswwnrpqrsrttsttnrrrrqstotqrsppt"
    "~~Zlss~~~x|~z~vz[mz}~w|sopwv~~v~gbUz}wbyz}{~}~~zp~~~~~~~~~~~~~~~",
    // 0x41
    "~~~~~~~~~[;~~f~~~~~~~~~~~~~~~~~~5hK~~^~OPFSGCFKHABABAB@BAALVNI>i"
    "R'567:=9B8E>481B:>362==CD;FPYM~F]EEAAJA7FDHC=C<AAC;ACBDAHGE~b[k~"
    "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~}~~~~~~~~~~~~~~~~~~~~~~~~~~~"
    "~~YRSM~~e~~~~~r~x|~~~~~~~~~Y~~~~kSSl~~~~~~rr~~~j~~~~~~~~~~~~~~~~",
    // 0x42
    "~~~~~~~~~T;~~~~~~~~~~~~~~~~~~~~~8~F[J__LF@^J:@=D5999::::::>PEMX["
    "R388919=B19F1:C7@<49;1ADA5FZ<Qd<[4@DG5:>74;=:;C59I8=>499E::~aT~~"
    "x{{{}}}|z~{{}y~z~|~~~|~~~}~}~~~x~{~~v{yzz|z}}|||w{z{{z|}x}z{{yy|"
    "~~Y>NNk~kX~~~~~~ju~~~~~{xy~~~~~~_JM_~k~~~~~hk~~cy~~~~~~~~~~~~~~~",
    // 0x43
    "~~~~~~~~~Q=~~~~~~~~~~~~~~~~g~~~~4eDSYaSGRAP<=:9=<<<<;<<<<<FDAMW["
    "O/33:/<F27@76<D,>;8816>EC@JZSP~=O8JIG@J=66KA>GH4DN@GH>L>KDEYaR~~"
    "z}}}~~~~|~}}~{~}~~~~~~~~~~~~~~~z~}~~x}{||~|~~~~~y}|}}|~~z~|}}{{~"
    "~~[@VQa~fQ~~c~~~ex~~~~~}l{~~~~~~iRPd~~~~~~~j`~~c{~~~~~~~~~~~~~~~",
    // 0x44
    "~~~~~~~~~M6~~c~~~~~~~~~~~~~k~~~~,O@WZ_MIJBMD8;:=;;;;9;;:;;>IB;KU"
    "N3:96+:@B/ED<@A3A>::=9@BB=FXILY:S8FHG5IAC8>HGJF7AL@ELAH@=EDRVM~~"
    "x{{|~~}}z~|{}z~{~}~~~}~~~~~~~~~y~|~~w{yz{|{}~}}}w{{{{z}}y}z{|zy}"
    "~~ZBNLl~~Sk~~~~~fv~~~~~|jy~~~~~~jQPYehel~~aZ[~~^y~~~~~~~~~~~~~~~",
    // 0x45
    "~~~~~~~f~N5~~`~~~~~~~~~~~~~l~~~~+Y>[Z^VIKCRO8>:C@>>@@>@@@>BHCD5Z"
    "P4:3166<E<DC77/A9<.16E9=6=ERHI~;QHHEEKJ<E=IB<C=LHH;>CJED<GKdSMg~"
    "|~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~}~~~~{~~~~~~~~~~~{~~~~~~~}~~~~~~~"
    "~~XQRP~~_~O~l~p~jz~~~~~~_}~~~~~~nyS]~~~l~l~lf~~_~~~~~~~~~~~~~~~~",
    // 0x46
    "~~~~~~~~~S7~~`~~~~~~~~~~~~~j~~~~-~E{VN~K>FTK;;DH69:::9:995DGB7Z["
    "T498944FC0>E8<</B@3<65@C<:CZVQ~=Y6HFC:DDE5>>=HB7BJ8:;8G>J:>~kV~~"
    "wzz{}}||y}zz|y~z}|~~~|~~~}~}~~}x~{~~vzxyz{z|}|||vzzzzy||x|yz{yx|"
    "~~ZBRa~~~U~~~~~~gu~~~~_{wx~~~~~~`fPk~~~~~ggdk~~ax~~~~~~~~~~~~~~~",
    // 0x47
    "~~~~~~~~~S:~~`~~~~~~~~~~~~~~~~~~/aA{_Z_JOBLD<=<6I<>KH=JL=6BKFIBQ"
    "O6@2B04=53<K;=1:5>37<43FJC:RGH~9V8FH>6J<58FH3JE=KL7IB5F<9EHRcR~~"
    "wzzz|||{y}zz|x~z}{~~~{~~~}~|~~}w~{~~uzxyy{y||{||vzyzzy{|w|yzzxx{"
    "~~YAMG`~~WV~c~~~SLWU~~~{wx~~~~~~_RT_~~~j~~jg_~~^x~~~~~~~~~~~~~~~",
    // 0x48
    "~~~~~~~~~N<~~i~~~~~~~~~~~~~~~~~~0fC{~VPHQENMEFCEBI@9BKDMKJDMDCHd"
    "S.;ED)FHC09IE>82@>1@1::GFC>UQL~<Q7JH=8KDF<KBBGL8HLHFI=GBJCM]eR~~"
    "wzzz|}|{y}zz|x~z}{~~~{~~~}~|~~}x~{~~vzxyz{z||{||vzzzzy||w|yz{xx|"
    "~~]BNJX~~O~~~~~~qu~~~~~{fx~~~~~~fJPe~~g~~~~eb~~_x~~~~~~~~~~~~~~~",
    // 0x49
    "~~~~~~~~~WC~~~~~~~~~~~~~~~~~~~~~:oE~Uc~LSHNMJBHGDFCKMOKNLOMVHP6T"
    "Q44/65326CGB46,/8F800D8M=H<_PM~B~LIBBI>:E<C=A>5HFL@9;GIEHEE`]_~~"
    "{~~~~~~~~~~~~}~~~~~~~~~~~~~~~~~|~~~~z~|}~~~~~~~~z~~~~}~~|~~~~}|~"
    "~~`QVQ~~[~q~~~~~Oy~~~~~~{|~~~~~~bWV]~fk~~~kee~~ef~~~~~~~~~~~~~~~",
    // 0x4a
    "~~~~~~~~~t<~~z~~~~~~~~~~~~~c~~~~A~Itxv~KK@v@PDD@88>=A7A@>AYWIqpS"
    "R375928=<3;=:9<85:86666:<>=V[O~G{/;B>67=55;=0><66=@:=66<>89{`d~~"
    "psstvvuuswtturysvuyyxuyyyvxvyzwqxtyyotrrsusvvuuuptstssuuqusttrru"
    "~~C@ON~~~y~~|~x{jn{~~x~tpqxx~~x~iHU`~y{{|~}~d~~`r~~~~~~~~~~~~~~~",
    // 0x4b
    "~~~~~~~~~M8~~|~~~~~~~~~~~~~e~~~~0`@]{]~ESBIB:<<;HFEGEIHGFGIHELPR"
    "L4@4<0=9=1E5<@9=><A39;>DEDAPNI~7V/FCD4D<=.CG:C@/EF8EF5D>H<G}_L~~"
    "suvvxxxwuyvvxt|uyw{{zw{|{xzx{|yszv{{qvtuuwuxxwwwrvuvuuwxsxuvvttw"
    "~~U8AG~Z~L~~~~z}ep}~~{~vst{z~~z~eJOY~{}}~~~cc~~ct~~~~~~~~~~~~~~~",
    // 0x4c
    "~~~~~~~~~R8~~d~~~~~~~~~~~~~d~~~~0]>=S}~EGBMJ=8<BKIDDIJKLJKHJBF:_"
    "M1B;7-><B+GF0EF3@F>666@CD3EVNH~4O7KKK7K@G3EHFDF9OLLJL;I@L>J_PN~~"
    "x{{|~~}}z~{{}z~{~}~~~}~~~~~~~~~y~|~~w{yz{|{}}}}}w{{{{z}}y}z{|zy}"
    "~~V@RT^~~Z~~~~~~rf~~~~~|fy~g~~~~]OPX~~a~~~laa~~dy~~~~~~~~~~~~~~~",
    // 0x4d
    "~~~~~~~~~R:~~g~~~~~~~~~~~~~~~~~~1~@]~^PHN@PL=@>;H>@FFGEIHJDJDK=]"
    "U-7>;->FB2DB56B20AC3:8AG@DFUOLb9X/CAD6E6I6BGGHI2FJIBH9HBE>;~bZ~~"
    "vyyz|||{y}zz{x~y}{~~~{~~~|~|~~}w~z~~uzxyy{y||{{{vzyzyy{|w|yzzxx{"
    "~~X=HY~~~P~~d~~~pt~~~~bzwx~~~~~~_LS^~`~~~~gcb~~]x~~~~~~~~~~~~~~~",
    // 0x4e
    "~~~~~~~~~M8~~b~~~~~~~~~~~~~g~~~~-R@]bS~AECLO<=<E:<MIJGNMKNDJEKNX"
    "J3C5/280F6C<9=@2@D>//4;IH7D[FFd;R7KLF8>F@8CC;GL5@QDDH@=EBBC[PM~~"
    "z}}}~~~~|~}}~{~}~~~~~~~~~~~~~~~{~~~~y}{|}~}~~~~~y}}}}|~~z~|}~{{~"
    "~~Z@PPj~g]~~~~j~fx~~~~~~z{~~~~~~rPPc~h~g~nj`e~~]{~~~~~~~~~~~~~~~",
    // 0x4f
    "~~~~~~~~~S<~~j~~~~~~~~~~~~~m~~~~1~Gee~~MNIPODAEIKLJLNOROLOHVKTUc"
    "Q=;60>09G;EA72,;2F,53166CEHXXK~<cOAFHJBDGEGFC@>F<OACDCGBMJI~bX~~"
    "z}}~~~~~|~}}~|~}~~~~~~~~~~~~~~~{~~~~y}{|}~}~~~~~y}}}}|~~z~|}~{{~"
    "~~]YMT~um~O~~~~~tx~~~~~~l{~~~~~~igR~~~~~~~~h~~~g{~~~~~~~~~~~~~~~",
    // 0x50
    "~~~~~~~~~G:~~~~~~~~~~~~~~~~~~~~~5~D{~Q~JIFTKBCB=EDCEFLHEHH>JDFD["
    "S0C;</A=:3I;0;:13B.324AFH5ISLJ~7V2EGF8HC;:FI>GF5HK4E=:FGM>H`]O~~"
    "wzzz|}|{y}zz|x~z}{~~~{~~~}~|~~}w~{~~vzxyz{y||{||vzyzzy{|w|yzzxx|"
    "~~W@HG~~[Oi~~~~~qu~~~~~{fx~~~~~~iRUZ~~~j~~~~j~~gx~~~~~~~~~~~~~~~",
    // 0x51
    "~~~~~~~~~S>~~y~~~~~~~~~~~~~~~~~~>~DTJu~JTCu<ETD=57:B<D7@@CT]H@]Y"
    "N,6;;:>@@8=9>=>@=7:89.4<;9ByvR~CR7@;ACC-A<C1:A@4:@C:@5B;@<>zXz~~"
    "psssuvutrvssuqysvtyxwtxyyvxuxyvpwtxxosqrstsuutuuosrssrtupurstqqu"
    "~~]QEN~~fK}~{~w{jn{~~x}tpqxw~~w~hmt{~xzz{~|~~~~{q~~~~~~~~~~~~~~~",
    // 0x52
    "~~~~~~~~~P8~~b~~~~~~~~~~~~~m~~~~-`A[_eTEICLM;>@CA;GFIELJFCHKBAJd"
    "O1@6:,;6J0E7<591<D73399AF6HYFE~;T=MMG3@F=;IA7FJ8<PLAE=>DH>C~XJ~~"
    "z}}}~~~~|~}}~{~}~~~~~~~~~~~~~~~{~~~~y}{|}~}~~~~~y}}}}|~~z~|}~{{~"
    "~~ZBNXg~~P~~d~~~ix~~~~~~l{~~~~~~l]Vc~~h~~~~nh~~b{~~~~~~~~~~~~~~~",
    // 0x53
    "~~~~~~~~~R6~~^~~~~~~~~~~~~~d~~~~,U;LSY~BK@KM8B7;DEEHDJJDGM8F@DPT"
    "M768@.AC61HB5<<48B>2/5<BF:FRKG~9U6L=L6MG=8J@=HI9=NBM8:D=P>HV_J~~"
    "z}}~~~~~|~~}~|~}~~~~~~~~~~~~~~~{~~~~y}{|}~}~~~~~y}}~}|~~{~|}~|{~"
    "~~X@PIa~~O~~d~~ntx~~~~_~d{~~~~~~sPSe~n~e~~~ffn~c{~~~~~~~~~~~~~~~",
    // 0x54
    "~~~~~~~~~Q9~~j~~~~~~~~~~~~~n~~~~.QBTNdSGGDIM;>>CB@EIJJLPLNFCBHJZ"
    "O3F=>/=D+.JD:<A17F3558D;=7GLLJ~8U6LGH;PJ6<IA>IM9IQ;=P<OGN>LRcL~~"
    "{~~~~~~~}~~~~}~~~~~~~~~~~~~~~~~|~~~~z~|}~~~~~~~~z~~~~}~~|~}~~}|~"
    "~~WAQEd~~VQ~~~~~uy~~~~~~m|~~~~~~tQTa~~io~~~if~~c|~~~~~~~~~~~~~~~",
    // 0x55
    "~~~~~~~~~_=~~`~~~~~~~~~~~~~i~~~~1]Bz`_~IfHMHFG7F:9BAF>GIHBPOGMRN"
    "O64476;4E5>=130C5>///;>D=CC[YM~B~@@E@JH3E>F8<@7C@G<8=BGB:B;~~~~~"
    "vyyz|||{y}zz{x~y|{~~~{~~~|~|~~}w~z~~uzxxy{y||{{{vzyzyy{|w|yzzxx{"
    "~~`RQK~~]~~~~~~~pt~~~~~zfx~~~~~~oRZc~g~~~~~g~~~jx~~~~~~~~~~~~~~~",
    // 0x56
    "~~~~~~~~~RC~~}~~~~~~~~~~~~~~~~~~=XFx|_~L<FPHKCDE5A<@<E9HA6JUFLR~"
    "N1;=>*:9C1:FD999>>8:98:D@CCKVL~@~4DFC58B:3:7:8@<@JB::5G>B36Mbh~~"
    "twwxzzyxvzwwyv}wzy}}{y}}}z|z}}zu{x}|swuvwxwyyyyyswwwwvyytyvwxvuy"
    "~~YBMT`~~W~~~~|~nr~~~|~xtu|{~~|~mZY~~}~~~~~~h~~du~~~~~~~~~~~~~~~",
    // 0x57
    "~~~~~~~~~W>~~j~~~~~~~~~~~~~~~~~~2~ExQT~FLERIBD<IB5D>90FKD7KKTXZY"
    "R/A<D37;1-9D@>40D669C96<F:7bJS~AW7GC;7GF97F>:GF8GG=EEDH=3BHad~~~"
    "twwwyzyxvzwwyu}wzx}|{x}}}z|y|}zt{x||swuvwxwyyxyyswwwwvyytyvwxuuy"
    "~~_AJQ~~~}~~~~{~nr~~~|~xtu|{~~{~lqZ~~}~~~~~~g~~gu~~~~~~~~~~~~~~~",
    // 0x58
    "~~~~~~~~~M;~~|~~~~~~~~~~~~~f~~~~4~=wFI~JPAHGF7@A3224;3;;:;FR>LR~"
    "O35594:EA52EC24C47172@;D9=;XFIZ8L>D@CE<A:BG=@FHC=DFCCDHBGC;`cK_~"
    "svvvxxxwuyvvxt|vyw|{zw{||y{x{|yszw{{qvtuuwuxxwxxrvuvvuwxsxuvvttw"
    "~~SQRw~~~T~~~~z}mq~~~{~wst{z~~z~]XS^~fc}~cfa_~~]t~~~~~~~~~~~~~~~",
    // 0x59
    "~~~~~~~~~Q5~~Y~~~~~~~~~~~~~~~~~~*Z<_a_~CP@LI5<9D@A39IIEIGGEABHH~"
    "L5@BC;EAE8D@;==.5@64:DB12D9}GI~:O;IGI:J8H@HFE73;FGHBC<GDG@E~ZS~~"
    "twwxzzyywzxwyv}wzy}}|y}}}z|z}~{u{x}}sxuvwxwyzyyyswwxwvyyuywwxvuy"
    "~~dCTo`~~V~~~~h~nr~~~|~xXu|{~~|~_gWh~b~~~~hd_~~^v~~~~~~~~~~~~~~~",
    // 0x5a
    "~~~~~~~~~QB~~{~~~~~~~~~~~~~e~~~~=~Bv[w~KWHOBFEKD>;6:FHFGGIYTRLr~"
    "L7>3=1;1:9<FD@@=B9D/8;9-.DCV^E~@_7EFE:=;:4A>718>4HF@@>7AE7A|{|~~"
    "ruuuwxwvtxuuws{uxv{zyv{{{xzwz{xryvzzqustuvuwwvwwquuuutvwrwtuvssw"
    "~~UDIU~~~Q~~P~y}lp}~~z~vYszy~~y~joWX~{b|}~~~b~~Zs~~~~~~~~~~~~~~~",
    // 0x5b
    "~~~~~~~~~O0~~v~~~~~~~~~~~~~[~~~~/C<4A:H:BoGA:0>J249@:EBE=D9P:;YV"
    "I:>;<=>AF<B@@=;:;P=:;E@EHGJ35.==19@=>B>DK:H@=A9:=MA;AECIKFCHLU~~"
    "mppprsrqospprnvpsqvutqvvvsuruvsmtquulpnopqprrqrrlpppporrmropqnnr"
    "~~IKMM~~`vY~x~LV>Jx[~VUqWWut~~t~JNELNFHOKDTWW`~xT~~~~~~~~~~~~~~~",
    // 0x5c
    "~~~~~~~~~Q3~~c~~~~~~~~~~~~~~~~~~9W4Q=D9<7>:II)@5DDMIlllWllDLS[oJ"
    "FMTJ]In[]XurMM=SIIkHXJXVrqQ59HK@BBEBC=*L;epFMQ0O;u=:A3CE4mHAAAS~"
    "orrsuuttrvsstqxrutxxwtxxxuwuxyvpvsxxnsqqrsruutttnsrsrrttptrssqqt"
    "~~Oltt~~~x}~{~wzimz}~w}s^pww~~w~_lM]~xzz{~|~}~~cq~~~~~~~~~~~~~~~",
    // 0x5d
    "~~~~~~~~~N*~~[~~~~~~~~~~~~~U~~~~)U<RDL|@-38A4@4Chhhiiiijji71ABDF"
    "tPRYPXT]`O]ZQPORRsZNYl`nSMX4>7VNGGDDIDMGJBYR@TLGGrQHCPUlMj>CFA~~"
    "mppprsrqospprnvpsqvutquvvsuruvsmtquulpnopqorrqrrlpoppoqrmroppnnq"
    "~~JX`q~Y~vz~x~t`gkx{~uzqYnut~~t~RjCR{]Vwx{yXW~~VV~~~~~~~~~~~~~~~",
    // 0x5e
    "~~~~~~~~~=:~~g~~~~~~~~~~~~~O~~~~2C978BI43>cG;37467;@@C879C7FD7EJ"
    "P9@:93==B=B:A<@6=c<<AB=8<EF0.76;D9D9;@=EXA^H<>SC<cF>>B[]:Z^M:II~"
    "^aaacccb`daac_g`dbffebfgfcfcfgd^eaff[a_``b`ccbbb]a`aa`bc^c`aa__b"
    "~~EZbbsnrfk~i~ehVZhlwfka^_fe~~e~UZBHlfhhiljmlq~i_~~~~~~~~~~~~~~~",
    // 0x5f
    "~~~~~~~~~^B~~m~~~~~~~~~~~~~e~~~~=Y@JSNdE;BKeFNEOB@@;FFFKL[NFITNW"
    "T593899;98BB88886J738=9@=IHCNK~/P4526859;6FA86696G70299<@K@UZJ~~"
    "wzz{}}||y}{z|y~z}|~~~|~~~}~}~~}x~{~~vzxyz{z|}|||vzz{zy||x|yz{yx|"
    "~~^NSU~~k~o~~~X_CLOeWU_MLMQ^~~~~LGX~~jo~~~a`^[~~Z~~~~~~~~~~~~~~~",
    // 0x60
    "~~~~~~~~~W/~~t~~~~~~~~~~~~~^~~~~-M6K>2P9C<FQ8<3A:=>A>@@>A@@BDJTW"
    "G<8@@ABDJDEZCDCFBTD8=AJJVPSJG/SA.94686:<=;<C<8:9;O889=9:FN@IQOF~"
    "knnoqqpomqnnpmtnqpttrptttqsqttqlrotsjnlmnonpppppjnnnnmppkpmnomlp"
    "~~Q^oo~|~tx~v~__UUvy~sxoklsr~~s~dYON_XW_w__Z__~_l~~~~~~~~~~~~~~~",
    // 0x61
    "~~~~~~~~~Y2~~^~~~~~~~~~~~~~t~~~~/ZFaZakILFZUB@@KDCCCDDDDDDEMGT>X"
    "DKNINQQ@MTRVRRPSTNRKNSO;@VWSMSgBS8644=:5:5<702-@7C/2099=A8<iZU~~"
    "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~"
    "~~W>B@^UOJLnO~~~h~~~~~~~~~~~~~~~sKQd~~~~~~~~m~~k~~~~~~~~~~~~~~~~",
    // 0x62
    "~~~~~~~~~X<~~~~~~~~~~~~~~~~i~~~~4nD~XbaEJDTNA>8@<<67<<<<<<EQMRD_"
    "CFLBHJH7>NNLNLNPLHMDHGI:BOLUOP~BN/894/:<</8>0571>D38;0A<<5@YUT~~"
    "z}}~~~~~|~}}~|~}~~~~~~~~~~~~~~~{~~~~y}{|}~}~~~~~y}}}}|~~{~|}~|{~"
    "~~W8BBRMRDRd~~~~tx~~~~~~z{~~~~~~lCOc~hn~~jbjg~~c{~~~~~~~~~~~~~~~",
    // 0x63
    "~~~~~~~~~U;~~c~~~~~~~~~~~~~Z~~~~4aA[bQVEFCHMA><>>=99>>>>>>DOKJJ^"
    "D>FGHKJ=AHIKKMKMJLLNKMOEIPLSOS~>P0<6;/<>.2@437:+;E5916BAE8=ZWW~~"
    "|~~~~~~~~~~~~}~~~~~~~~~~~~~~~~~}~~~~{~}~~~~~~~~~{~~~~~~~|~~~~}}~"
    "~~Q;CFTQLGJi^~~~vz~~~~~~|}~~~~~~bFNY~~~~~~~lh~~b}~~~~~~~~~~~~~~~",
    // 0x64
    "~~~~~~~~~M5~~V~~~~~~~~~~~~~_~~~~.U:RaR_@>APN==:D>=<=>>>@>@=IF@=V"
    "CDG<FFB7>EIJIJKGKKLGKML>@QPPGI];K0;<6+;<:/;>9<<1>G67<5@@C;=SVK]~"
    "}~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~}~~~~{~~~~~~~~~~~|~~~~~~~}~~~~~~~"
    "~~M9@@SN_ERf~j~~fz~~~~g~j~~~~~~~_GIYpglh~~e^cp~X~~~~~~~~~~~~~~~~",
    // 0x65
    "~~~~~~~~~R5~~U~~~~~~~~~~~~~c~~~~-U9SYYRE=ARS==:<DDCDDDDDDD>FD;;U"
    "CIJIJHHKIKVPKLMNKNMDJNLLJVUNFJ~<J5942768@9>925.=8@.02>:<7;=VULc~"
    "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~"
    "~~OAEB^TNLInR~~unk~~~~~~h~~~~~~~lMN[~~l~~~ulf~~_~~~~~~~~~~~~~~~~",
    // 0x66
    "~~~~~~~~~P9~~V~~~~~~~~~~~~~b~~~~-[AdW[cFC@UM<<6A<;<;<:;<<<CII7OZ"
    "GD;EJMLMK=MLJEGKAB7DBBBE>B@PNO~BJ188823<=-@@4></>C3:45B@C:B~UP~~"
    "z}}}~~~~|~}}~{~}~~~~~~~~~~~~~~~z~~~~x}{||~|~~~~~y}|}}|~~z~|}}{{~"
    "~~O8DDUMWEOg~~~~tf~~~~~~z{~~~~~~`IR`~~j~~~ahd~~h{~~~~~~~~~~~~~~~",
    // 0x67
    "~~~~~~~~~U6~~[~~~~~~~~~~~~~f~~~~.X=_^[WFBBSE:;;6JIGLIIKMDJCJE=ES"
    "C6BGGDIJK5E>DCFLCBBDAABC@9;PFL~<P0867.@861==7742<B4592@;B:>PSKY~"
    "{~~~~~~~}~~~~|~~~~~~~~~~~~~~~~~{~~~~z~|}~~~~~~~~z~~~~}~~{~}~~||~"
    "~~H8BCONZFC~h~~~KQ~~~~~~m|~~~~~~cFSa~n~~~~nie~~e|~~~~~~~~~~~~~~~",
    // 0x68
    "~~~~~~~~~[7~~]~~~~~~~~~~~~~j~~~~0[:]]_LGBDUO>B<JEGEAEMJONNDKGDBX"
    "BCGGKJIJL@JHKGHKGIJGJJMMK@AMLP~=L-999+>></==6<;1<C4;03>=D;ASTP~~"
    "z}}~~~~~}~~~~|~}~~~~~~~~~~~~~~~{~~~~y~|}}~}~~~~~z~}~}}~~{~}~~||~"
    "~~H6ABHNUEEhh~~~tx~~~~~~g|~~~~~~f>M_~~~~~~n~f~~`|~~~~~~~~~~~~~~~",
    // 0x69
    "~~~~~~~~~`5~~p~~~~~~~~~~~~~m~~~~3aHjmgjLVGWQDBAJKKNMHPRQFRIOKS<U"
    "H@<OIQKSSMENGJDTOMPNOLPQOJI^QP~GZ2525365A=;515,17B400=6@=:8~][b~"
    "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~"
    "~~W:B>XSMKJmO~~~kk~~~~~~~~~~~~~~lFOj~~~~~~glp~~k~~~~~~~~~~~~~~~~",
    // 0x6a
    "~~~~~~~~~e9~~~~~~~~~~~~~~~~~~~~~1cGy}h~NREbG>D=CFGIGFKIIHHKQMQT`"
    "@ACFDCHID<GDEFFGG>@GADFBC;9UWR~IU-696,;::18999728>:173;;=:<~XW~~"
    "uxxxz{zyw{xxzv~x{y~}|y}~~{}z}~{u|y}}txvwxywzzyzztxwxxwyzuzwxxvvy"
    "~~F3;8PKTBMbC~|~os~~~}~yuv}|~~|~mD^~~}~~~~X~~~~~v~~~~~~~~~~~~~~~",
    // 0x6b
    "~~~~~~~~~V5~~^~~~~~~~~~~~~~l~~~~/X=cYb[IC;PG;B;DIDILFFJDICEJFHNX"
    ">>GBHDBIF;=BEGBHDGDFFF@JEB:NON~5L-<;;/>89/:86;81:A6452<9>:>[YQ~~"
    "y|||~~~}{~||~z~|~}~~~}~~~~~~~~~z~}~~x|z{|}|~~}~~x||||{~~y~{|}zz~"
    "~~R4>>RKJDAc~~k~sl~~~~~}ya~~~~~~aFSd~~i~~~_mgm~_z~~~~~~~~~~~~~~~",
    // 0x6c
    "~~~~~~~~~S8~~[~~~~~~~~~~~~~e~~~~1Z>AW^XBBESOAB8>@JIOLSJRJD@KHHBV"
    "BGKEIHJOI;JJGDEHKHEGICHNFB=TKN~;O-9:6-8;=-9=1<<1:FA543:>D6>`UR~~"
    "}~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~|~~~~~~~~~~~}~~~~~~~~~~~~~~~"
    "~~L7=DSTWDTg~~~~Q{~~~~~~h~~~~~~~jEM]~~q~n~hqg~~_~~~~~~~~~~~~~~~~",
    // 0x6d
    "~~~~~~~~~W6~~`~~~~~~~~~~~~~i~~~~0X@ZYKXIDEUO;D::IFFNFENOG=HKIKDX"
    "BHNDGJ=RQAGNIKBNKCAKM>:LIFATJPb>T,3=;,@>:0@>43<01E@8=6A@>:BWXQ]~"
    "{~~~~~~~~~~~~}~~~~~~~~~~~~~~~~~|~~~~z~}}~~~~~~~~{~~~~~~~|~~~~}}~"
    "~~U7@DUMXBPeJ~~~_y~~~~~~{}~~~~~~gEIao~ko~~`~e~~`}~~~~~~~~~~~~~~~",
    // 0x6e
    "~~~~~~~~~S3~~Z~~~~~~~~~~~~~e~~~~.W@cRWY>CCXP@;8DQGNJPQQPQRBIFE:R"
    "@HKKONMPMGFOLGENOECKONFQLOFPGL~<O0A5009/>1<9:>72@FB2/6<CF8@[TKj~"
    "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~"
    "~~Q9AFWSQJSiS~~~y}~~~~~~q~~~~~~~jKOb~~s~~~csso~d~~~~~~~~~~~~~~~~",
    // 0x6f
    "~~~~~~~~~^6~~]~~~~~~~~~~~~~e~~~~/XE~_b^KIHWPCB=HPROOTSLRQRBNJQNY"
    "CELINMMPPHJBMMOOLNNINPONOEAVOR~CW9862;66@:<830,74=-33367BA=hYUg~"
    "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~}~~~~~~~~~~~~~~~~~~~~~~~~~~~"
    "~~S>CAXRUJElP~~~d}~~~~~~~~~~~~~~nJTb~~m~~n~~o~~i~~~~~~~~~~~~~~~~",
    // 0x70
    "~~~~~~~~~O:~~p~~~~~~~~~~~~~a~~~~3`BSWWWGBAMO@B<FIIFLLNMKKO8GH<<W"
    "GECDLKINQCLFFJJDIKLFKJMQGA>OGM~=P-6:9-==63A<2>=04D/322A>D7BWRM~~"
    "{~~~~~~~}~~~~|~~~~~~~~~~~~~~~~~{~~~~y~|}}~}~~~~~z~}~~}~~{~}~~||~"
    "~~R7AAUNJFFd~~~~my~~~~~~{|~~~~~~dIN]~~~~~nacan~^|~~~~~~~~~~~~~~~",
    // 0x71
    "~~~~~~~~~N6~~z~~~~~~~~~~~~~~~~~~/QBTxv^HHCPE;G:BDFEEEDEDEDKKKMUR"
    "G>B;FCGED2D27FEEDBAEFHGE>D=HLD~@U688979976:98:87:9888*:89::IQ{~~"
    "psstvvuuswtturysvuyyxuyyyvxvyzwqxtyyotrrsusvvuuuptstssuuqvsttrru"
    "~~Q5>=~J~A>~|~x{jn{~~x~tprxx~~x~iAS`~y{{|~}~d~~`r~~~~~~~~~~~~~~~",
    // 0x72
    "~~~~~~~~~Q7r~V~~~~~~~~~~~~~c~~~f/W>_Z`UF@AQQ@A;;OLLNPQNQOQBJDCBW"
    "AINJLLLSQHRONONOJQILKSHPMPKNGMh>J.:87,=3@.B9:560=E5445;>F7@XQJl~"
    "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~}~~~~~~~~~~~~~~~~~~~~~~~~~~~"
    "~~R7@CRNUGXhh~~~x|~~~~~~j~~~~~~~gHR_~~~~~~roj~~g~~~~~~~~~~~~~~~~",
    // 0x73
    "~~~~~~~h~Q4~~U~~~~~~~~~~~~~N~~~~,T9NYLW:A=LO;=78KGLHNRKNKQ7GB;ER"
    ">DKFNJKQOBJGILLKIPNMNOJQMGCHEHb=K4>6>.>>40A56<<55D:2.4:;G9@QQM~~"
    "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~}~~~~~~~~~~~~~~~~~~~~~~~~~~~"
    "~~C:CFULXHQhf~h~q|~~~~~~d~~~~~~~XHBNrjorh~ibUk~R~~~~~~~~~~~~~~~~",
    // 0x74
    "~~~~~~~~~O7~~W~~~~~~~~~~~~~d~~~~.U;YVZYE@@LP;;:>KFJEOSFRISBDD=>T"
    "DHLGGEHKLBRMGHJMFMJEFKOMLGDLEJ~:J/A:<-@B/.C@::>17I1545A>A5>ZTMk~"
    "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~"
    "~~O8@BSROHJild~~y}~~~~~~j~~n~~~~cGN]~~o~~~iges~`~~~~~~~~~~~~~~~~",
    // 0x75
    "~~~~~~~~~Y6~~^~~~~~~~~~~~~~i~~~~1`D~~[dITHQOAF;GCIHHNQIRINHNEUTZ"
    "FGODLIOPQ=NJHJLOMOOQLMQQJB;_UN~Ih3164286=4=712/<5B/00;<;===eX]`~"
    "|~~~~~~~~~~~~}~~~~~~~~~~~~~~~~~|~~~~z~}~~~~~~~~~{~~~~~~~|~~~~}}~"
    "~~T;>>UPNHPeP~~~uz~~~~~~|}~~~~~~eDS^~~~~~~doe~~d}~~~~~~~~~~~~~~~",
    // 0x76
    "~~~~~~~~~R<~~~~~~~~~~~~~~~~a~~~~3gC{RX~HHGTJ@@>;D@EGEEFICILPMJAX"
    "CDJ=FJLLL=M>EKJKJHJHJMJMF=;KEM~BX,568+<;=-==:782=B8:<8=>A9=WR`~~"
    "wzz{}}||y}{z|y~z}|~~~|~~~}~}~~~x~{~~vzxyz{z|}|||vzz{zy||x|yz{yx|"
    "~~N3=ASPVDOd~~~~qu~~~~~{wx~~~~~~fDUd~~~~~~~~k~~ex~~~~~~~~~~~~~~~",
    // 0x77
    "~~~~~~~~~X;~~a~~~~~~~~~~~~~~~~~~1_Abcb~D@H]D>D4CDJGGGHHJBKJOJFP^"
    "E4=BEAGHC@F=E@GFDDGCEEHHD@>QJR~<P-999/<63-=99<62;@66<8=1@8>VQV~~"
    "wyzz|||{y}zz|x~y}{~~~{~~~|~|~~}w~z~~uzxyy{y||{{{vzyzzy{|w|yzzxx{"
    "~~P7BARJQBM~~~~~pt~~~~~zwx~~~~~~f@Uf~~~~~~]ee~~cx~~~~~~~~~~~~~~~",
    // 0x78
    "~~~~~~~~~S:~~k~~~~~~~~~~~~~a~~~~1[;OH=QF>:MA:96@3778989978@GCDJY"
    "A989999JIC<GF<BCEFHGFDIEGHGNKEb<L386839<82><75=92>=20;:;:;;QMG~~"
    "uxxy{{zzx{yxzw~x{z~~}z~~~{}{~~|v|y~~tyvwxyxz{zzztxxyxwzzvzxxywvz"
    "~~O9ECRMQFP~~~}ios~~~}~yuv}S~~}~SCNX~~~i~~~eb~~Zw~~~~~~~~~~~~~~~",
    // 0x79
    "~~~~~~~~~P3~~R~~~~~~~~~~~~~_~~~~,Q:YcYUB>AQL;>9CJGLLBHNNIH>GCD;T"
    ">@6DHFIKJ;DHBDCFEIFEGEGGB>9MBJ~<I.8884;:<6<97644/C6359=:B=<SOM~~"
    "x{{|~~}}{~|{}z~{~}~~~}~~~~~~~~~y~|~~w|yz{|{}~}}}w{{|{z}}y}{{|zy}"
    "~~O7A=QLWBP~~~~~rv~~~~~|gy~~~~~~cENY~~~~~~~ca~~bz~~~~~~~~~~~~~~~",
    // 0x7a
    "~~~~~~~~~e7~~~~~~~~~~~~~~~~~~~~~0^DWV^aFFBbJ=G<BGEDGFIHJHIJRKOPX"
    ">@DAE@HJF6FE>9FFHEEGGEFI;@8XML~BS.764-;96/:878639>:7859:>88_Pb[~"
    "uxxxzzzyw{xxzv~x{y~}|y}~~{}z}~{u|y}}sxvwwywzzyzztxwxxwyzuzwxxvvy"
    "~~M4:<RIPAObY~|~os~~~}~ycv}|~~|~mFVe~}~~~~~~~~~~v~~~~~~~~~~~~~~~",
    // 0x7b
    "~~~~~~~~~B&~~t~~~~~~~~~~~~~Z~~~~/GAo6Hz;LWIALBCN=<CGMWhhPhMPKMTW"
    "B>@B=B><H@SCCDC><LA>;DAm<QNE<tH8v;==<<:FC8MG>A<<:L@6<>BGFVFCQ5~~"
    "knnoqqppnqonpmtnqpttsptttqsqturlrottjolmnonpqpppjnnonmpplpnnomlp"
    "~~PhoZ~|~=y~w~sv^ivy~syoklsr~~s~ZILXz__vwyx_y~~vm~~~~~~~~~~~~~~~",
    // 0x7c
    "~~~~~~~~~K:~~v~~~~~~~~~~~~~[~~~~$VBUBSM@AL@KO8CHPFRVii[iXOLJL@Q~"
    "sCJRENI[KEOpKRHSJrFOGGQnLVpF<KFMwGLEGJKHKEmOFGGJEXECJFIPGLOw3R~~"
    "looprrrqosppqnvosquutquvurtruvsmtpuukpnooqorrqqqlpopooqrmroppnnq"
    "~~S[qq~}~uz~x~tw[jwz~tzpmntt~~t~eiP`{uwwx{y|{~~xn~~~~~~~~~~~~~~~",
    // 0x7d
    "~~~~~~~~~@)~~t~~~~~~~~~~~~~V~~~~-R3W:q{:F4QG)>;8fffgghWhhh>2:JFS"
    "ORUgiejjjUq_RTggOqgPfjUTKm_HBF~FCPSWJSUJWMlhVKNbOUbSbUWjKiQ5T<K~"
    "knnoqqppnqoopmtnqpttsptttqsqturlrottjolmnonpqpppjnnonmpplpnnomlp"
    "~~Jhpp~|~ty~w~_veivy~syoUlsr~~s~]hHRzZuvwyx{y~~Zm~~~~~~~~~~~~~~~",
    // 0x7e
    "~~~~~~~~~@:~~h~~~~~~~~~~~~~P~~~~*p5b>Cn3<;DiP[J3=CIKZIZZZZCC__Er"
    "eU[E[W]K]Gda[GBKCdDBXKK`a`bg8Cv:i855=;KXBS9958AAKd>7LF8B_I_ihD(~"
    "^aabdddcaebbc`hadcggfcgggdfdghe_fbgg]b``acaddccc^babaacd_dabb``c"
    "~~FMcctorgl~j~fiW[ilxflb_`ff~~f~MZBLmgiijmkQmr~i`~~~~~~~~~~~~~~~",
    // 0x7f
    "}}}}}}}p}D5ubI}}}}}}}}}}}}}]}}}w.R=DHEODCCEK<<:=:::;;;;<<<@FAA@T"
    "G6=;=8>>>9EC=>;;>F;;:>BBCADIFIX>K4;984;::5A<7956:E6669=>@<AJIJW}"
    "@CCDFFEDBFCCEBICFEIIGEIIIFHFIIFAGDIH>CABCDCEEEEE>CCCCBEEAEBCDBAE"
    "}}M<DDVQTIMkKrHK9=KNZHMD@AHG}gH}8<DKOIJJLNLPNS}KA}}e}}}}}}}}}}}}",
    // 0x80
    "~~~~~~~~~a7~~~~~~~~~~~~~~~~~~~~~2^Rz~X~RSLf~FEETppprZrrrsrHRITU_"
    "|mhXbotX]Shys_]_t{q_gawbxfy~|T~R~KJPJLLHLINEHHDJKWFHKLOAVKO~~~~~"
    ";=;I<>DIKDC7:,GE<CEC<=BI>7A>677FG=MGFJBFQJIC;;D:E>@FWX@>:E7@>A>K"
    "~~W@NIWI~CK~~~:B+2ACN9JyHPP^~~E~06BKHACIEJFFBK~5B~~~~~~~~~~~~~~~",
    // 0x81
    "~~~~~~~~~c4~~|~~~~~~~~~~~~~~~~~~/ZLwcM~SLKxf@IAU[We_oboob^FOF[RZ"
    "yR_R^WqR`PIYONKSXxOQMWR^YXLVyT~OZDA@>ECDB>@@:=8CBN:<;ADCM@E}|f~~"
    "IMFLAOIJLNDB@EHCOJVFBBK=P<IBHJNAIPKEJMA>DGB@GJ<>GRJKKMPL@MPSON=E"
    "~~S9=@RC~=A~~~6<--A@~>Lv46B@~~z~+7GCGACDCGCKFF~G>~~~~~~~~~~~~~~~",
    // 0x82
    "~~~~~~~~~_2~~|~~~~~~~~~~~~~~~~~~.ULwaT~ROGc}BA@TUZ]ooooopoEOHYNZ"
    "y]cWflV^V^^ef]TQWx`UZPd_uth_yT~SZ=IGGGJFDBLAIHB=IOJIEANLSEJ}|}~~"
    "NHFKJMNPIGB@AORMQP=CQZT|FKPTQVVSNDFF>TGHDHFMCHOAEHKDIGNAD@@DPLOD"
    "~~T=BD~DcAA~[~II*/<;~7FG79CA~~4~,4ECFB@BDEEPOS~2=~~~~~~~~~~~~~~~",
    // 0x83
    "~~~~~~~~~]7~~f~~~~~~~~~~~~~~~~~~0XNvz`~ZSKfYBJBNm_]nnnnoooFQF]ST"
    "y`bSpkdq]lwugdZJ]xnYaqhtu[dWxT~S}LJGFKKGNFMLFDALIM@FDDKMLMJ|{|~~"
    "FDuBOFGE>CLQKMJC38<949>:3>8788>D75::>>B=:><<>@<BDVV<YQPUNNYS<BYw"
    "~~TCKOPKFGQ_}~79-.AI~BLv:9K>~~6~15BACBABEGCOMT~J;~~~~~~~~~~~~~~~",
    // 0x84
    "~~~~~~~~~]6~~y~~~~~~~~~~~~~~~~~~0`K`xY~UKKu{BSCUkXXclllmclLSN^Gd"
    "wbaXXbYZRV`TRUMW_vNQTcrrc`XTvT~C{HKBHLGEHJLHFE<JIMF<FIKIQGEz`z~~"
    ":C@9D<==B:E8:D>@@A8FFFDDDFCCAFGFE;FFBGCFFGEEGHFGABEGEQITHJRWPOTO"
    "~~R>EA~D~@E~{~1:15DI^<Lt..82~~8~03;=@8:<<>AA<D~D:~~~~~~~~~~~~~~~",
    // 0x85
    "~~~~~~~~~c5~~y~~~~~~~~~~~~~~~~~~/XLtxu~OUJu{AG@Uk[[llllmmlHSLZTX"
    "wgZ]cie_U^usOeUZevV_]oqrsZt_vJ~O`KJ:CHLFNKJF:JGNIuFFFINI^LFzyP~~"
    "VGT=NJMPFJQ8NATPKPNKSJQVBMPWKTQWW5<GS7D:C;CF@D;GH@G<J9DEDMPPJWJJ"
    "~~REECTP~KG~=~98/1=<~BKt.0;3~~F~-3<EG;>@ABB>GL~G8~~~~~~~~~~~~~~~",
    // 0x86
    "~~~~~~~~~t0~~z~~~~~~~~~~~~~~~~~~/dNtyX~[NIv{DABWckcmcmmmmmHOHqqX"
    "w_fZYcZoUkvfaaMYfvTa[WrfsrtTwV~LdDV^OHPSXLNPOVTGTvPOSCRfqnP{z<~~"
    "pXMRXDXQRMKPEDMT>I8J:IHFJGJNKRPKMMORPNMM<JI:KPP:LLJKPKHACOGP:NNP"
    "~~W[EJ~~~yR~T~;B03DBZ=Jt-.11~~7~.4BAC>@ACAAIBQ~I9~~~~~~~~~~~~~~~",
    // 0x87
    "~~~~~~~~~u4~~z~~~~~~~~~~~~~~~~~~,YNuya~TRHRYAI@QlllmmnmnnnFKMdPU"
    "xV^mPMppYSvtopZffwf`lpssXsu^wT~Ia>JDG:HJ><JHFI@FGOJHEAIMPKH|z{~~"
    "NPKNPTIOQDMO<CMETLMVRPRQHOTTQMVNPCRLOQ<>;@;@<A=C>=:<@>E>;<:ABCBA"
    "~~UABC~M~GX~V~;@/5B;~JSu65@@~~4~*8;C;9=CBEBONN~J9~~~~~~~~~~~~~~~",
    // 0x88
    "~~~~~~~~~Y5~~|~~~~~~~~~~~~~~~~~~2aNwgW~ZWMa~DNCTYTUcopppfpGOHaNU"
    "zjf_fSfaZ^yv`X[^^gYcWfuuvuc|zW~QgJLONKOIOKLKMJKGNKJHGIQOUMN~|~~~"
    "@EBDE=BF>A55A6;L>CDIEEB@8C<6<7;IGHFCFEML9947>2;L><:7=2AFCJHAL9;J"
    "~~[FOG~Z~HSf~~EH25CCaVQw/077~~>~07M>GC@@BFD<BH~AB~~~~~~~~~~~~~~~",
    // 0x89
    "~~~~~~~~~s8~~y~~~~~~~~~~~~~~~~~~2^LswZ~_IL_zERCUjbblllllllCTJ_Uc"
    "vT^]mbYPWSuTNRMkZuNLVYLqrqsxvW~QzCKIMCKMNAKQLJGIIMIHEHKORNMzyc~~"
    ";DH>H:H@AQECF=PSFGIBKIKQBFIDIIPQ876473;DFC8;=FGC:653A16GF<B;>;B@"
    "~~PBFISQ~FKS6~:<6:HG]AYs32;C~~6~.3>>A8<<;=@JGB~E=~~~~~~~~~~~~~~~",
    // 0x8a
    "~~~~~~~~~d6~~{~~~~~~~~~~~~~~~~~~3~Qdzf~`ULwaFQGpmednnoooooJOHsr~"
    "y^pnpOYqqmwupqLnqxTemqttutv{x]~R}InlYJn[mFsoXZbMmwiidMqqsp[}{}~~"
    "GHFDHKKOKPIJKKYYB@369->FGJL,KGGF3<<A98@L>@:7D49PLKMAJ=HOBEMCJIKT"
    "~~W^vw~~~U~~Q~GH77GJ`F[v11:>~~A~10;BH@>EDFDNFP~F<~~~~~~~~~~~~~~~",
    // 0x8b
    "~~~~~~~~~T4~~|~~~~~~~~~~~~~~~~~~/[MvzT~QMEx[BDBUmibooooWooFPEXQR"
    "ydpnplqqbmxupqnnexnb`rttutv{yQ~VVBDDECD<E@FBDF@DBHDDCCIDIEE}{}~~"
    "FSLNPKPP9<7<<:AOCJFEJ:JJ;A<<>9=JHJ@K:FJJ8>L1F5<V;B=9@59KNKSXLTOO"
    "~~K<D@QIQ@J~B~GI14:EEQ`v>BHB~~A~,.6>E;AB<>BMLT~D:~~~~~~~~~~~~~~~",
    // 0x8c
    "~~~~~~~~~[0~~z~~~~~~~~~~~~~~~~~~.YJ_ZAa]XKaQCGBO]UXmmm]mnmITHXRT"
    "wR_]WL]^dLdVY^QPbce]Z`rrdrfXULdLaEOKICJHNFNKJHFIFvLBHIIMUKK_dXY~"
    ";C:7;A>;>::4<59M@KC>ACEBFKIIJLMIAEC=A=GI@IECFGI@GGDFHACHFECGH<;F"
    "~~^@EG~C~@D~^~<<24@D~O~t./66~~:~35A;=8;<>AAE=H~D8~~~~~~~~~~~~~~~",
    // 0x8d
    "~~~~~~~~~a6~~}~~~~~~~~~~~~~~~~~~2bRx|b~[MLh~DICToabppppqdgJTGbP`"
    "{]`Z_mg[dnyOTWNXTzXS_`vvwu[}zR~R~9EEF9GFB8F<DD9DDLBD@AGFMBDh}V~~"
    "EFOIGHMK=H>AJ=IJ@AC;BC<AFMKROQPKI>>HFEENLOLNNRIMBPIBSFNIPLPLBROO"
    "~~Y=@A~K~HF~<~BD66HMbF~x@CGK~~:~)2.CE=>=BEFOMS~G-~~~~~~~~~~~~~~~",
    // 0x8e
    "~~~~~~~~~p8~~v~~~~~~~~~~~~~~~~~~2`IpuHPVoP]XBMBUgQgiiiiiiiRWLmQ~"
    "s^jh_f^`kgSpjSRhkrhhglnnonpusZ~[`NPLESIMNMTIEFCMLrC@DHLJmNEwvw~~"
    "FIKF<@FEDCDCFHGGIGA9TTEKGHGETvH<1:3>6:68658@;AH<EG>6:19;;9;;;J7<"
    "~~S>IG~D~AG~x~:>33AEVEKp88;B~~5~5/:CC<;>>D>HII~B5~~~~~~~~~~~~~~~",
    // 0x8f
    "~~~~~~~~~V4~~f~~~~~~~~~~~~~~~~~~.ZNW{U~_QMc}EKDVmPRUbboofTGTL]K]"
    "yVeXplqr^exvZrnnqx^Zm`^]ctvZ`O~X}OSOMTRLTLRTPMKPVTNPRYOSsTt}|}~~"
    "LC5<@C;>>B<><8E>CGD@<C>=A>B@MHWDMKNAA;JHGB>;J>F:D=DAERRDGFG00000"
    "~~UIPK~~~{T~~~zc46EL`KUv>>BL~~z~393DE@>A=GDMSZ~E0~~~~~~~~~~~~~~~",
    // 0x90
    "~~~~~~~~~Y8~~c~~~~~~~~~~~~~~~~~~1^KtxG~XSNuzDOAM_MMlllll_lFKQ`F["
    "vQUURSVU]Nu^VWTZWubQO[WYrqTNvO~GzJQSONVOQOQLMPKTbuRMOHPQpWSzyz~~"
    "LMNICJ@I<CGH@:CHL(KLOFMIFNLGDIJJIKQLLL@JJKFBFIKGILOHHKJJIKJFKGJJ"
    "~~MCKMWJ~FM~^~GG15A~Jx2367:I~~5~2.EAC==A@F@A@J~J8~~~~~~~~~~~~~~~",
    // 0x91
    "~~~~~~~~~u<~~z~~~~~~~~~~~~~~~~~~3aKuyX~]WRv|ELFWlllmmmmndnNZOaP~"
    "xUodojpppkvtWpmWpwmmlpssdruzwX~SeBFEE@HHH>HFDGCGHXEEDBGpXQG{Y{~~"
    "IKED3XBDDCBDDCDD:68;J9CCH@>9A>B=K@BC8958/.<BCD:6;9;;=CC@BAJA;COB"
    "~~~@ECB~~zX~|~EG25DJ_UC5:>DG~~:~32=CEBCB@FBHFK~F0~~~~~~~~~~~~~~~",
    // 0x92
    "~~~~~~~~~X5~~v~~~~~~~~~~~~~~~~~~0ZFYuD|K]LrYDOBVgY_diiijjiFALWQ~"
    "sdkiZf_Qkg_pIQPhlrQUglSnpnpuS@~PwLDLMJMHLKnFLDIHGrLHHKNKTKKwvw~~"
    "I:9@L@::GIK2:GJBFABIIFJLIAJIJLIHJGIJEHGFGO@HIEKFCFIHLJIFFLo::HIE"
    "~~M@GE~E~>IYx~NQ26x{YTJ28;AE~~8~-*<B@:;@<B=IBI~E2~~~~~~~~~~~~~~~",
    // 0x93
    "~~~~~~~~~]3~~v~~~~~~~~~~~~~~~~~~/TIquX|]PMrxAL@ShHLWUZ]`Z`INPnUV"
    "tdkiJYkZDMYZMPFilsKWPloMpnqvsI~IxAB>@@C;>@9>:;9@AI9>6AE>CABYvw~~"
    "FFFFIIKB@GEBLAGIJKGHOHNMGIFK@JJHCFINEE;KHIDJHEKMEIHIGKIKGIHLHLEI"
    "~~L:<;ID~=E~x~IP03CD~GC0B:>F~~7~--7<I9>BAC>JHM~E5~~~~~~~~~~~~~~~",
    // 0x94
    "~~~~~~~~~b5~~w~~~~~~~~~~~~~~~~~~.WKrvt}JUIsyANATiSajjkkkkkFOKSPU"
    "ueljagZmmasZlmRjmtVjimppqprwPR~KyBDEDDECDDHCDCBDBND@AFHDPDFywy~~"
    "@EGHAGFEJFJHEHFIFJDGADGGFCEGGEF=FGCJBEE;6FGH;GE@CAEBGDECDAFAGFCI"
    "~~S:FA~C~:F~-~EU3;IK~LI2<ADJ~~:~,,<EB;9>>B>>@D~E:~~~~~~~~~~~~~~~",
    // 0x95
    "~~~~~~~~~_1~~z~~~~~~~~~~~~~~~~~~0~Juyw~@NLv|EJERld^mdmmnnnGOMYQY"
    "xhomoVppdavtdpNmYwmmMpsstruYwT~SaPXKPQOXMGSWSMIOUQOUSUUQSQO{zS~~"
    "JQLJCKHH>HCKCIJIJGKJJJIC>CIMAIGCBIFIHCGJG=EGMGGG<KJJ@>DD<KCPINLG"
    "~~[HLHXP~N~~a~FL;AMU~ND0458;~~=~(,B<E=@AADCFCD~=8~~~~~~~~~~~~~~~",
    // 0x96
    "~~~~~~~~~V7~~v~~~~~~~~~~~~~~~~~~0[HquX|STNrxECBVhHW]iiijjODTJ]XV"
    "td_ijf`llKZT[ULh`sRSWlNopTM]sR~J]bPfSaMKS_cQFNETMrHAQTFlTSCwvw~~"
    "FGIAEJF6C>C=EFHC>FF=G=@EL>GKDIJIJJCIEDIJB;GCBG>8<EGI>IDFF>EG>FII"
    "~~]H]TO~~KT~x~Y_-0=8~EI3A=HO~~7~*0;>C:=8;B>IJM~86~~~~~~~~~~~~~~~",
    // 0x97
    "~~~~~~~~~X6~~`~~~~~~~~~~~~~~~~~~.ZGpuO|HRD`wAIBTgHNTXTTUVVHTEmM`"
    "sdkijfkkkgrpjlhhkrhh[lnnonp]sN~J`FEFACDBF<9B<B@DCT@9;EHHP@Gwvw~~"
    "GDEDGB<FDFCDKGM9:CFGIFIDGHJE@EDH<CFDG9HGCCFJBDCDDJHE=J<GEIDDDGDE"
    "~~X>E@GP~>J~x~Qc5:DN~uz4mnut~~B~(3C5:7988=<JKN~=7~~~~~~~~~~~~~~~",
    // 0x98
    "~~~~~~~~~p5~~v~~~~~~~~~~~~~;~~~~.YHT[;XSOHY[ADAR_RR`iiijjiDJIQDR"
    "[K`S_E_SkKXLY[LhlsHRKlZn_Z__SK_QwPTPMMQZTNcHROQOQ[QMNYR[[QX[[XY~"
    "CABDBEC=CCF=GF>KADEBFAMEFIJIH>LDBJHH>GCGIIBGF=E8IJFII=HHCFDEHLB7"
    "~~VGQW~~~vz~x~N_-2>N~uB07:<>~~t~/+@AF9>@=A<:9>~C7~~~~~~~~~~~~~~~",
    // 0x99
    "~~~~~~~~~s5~~y~~~~~~~~~~~~~~~~~~/ZKtxHcDWJ[WBNBPZVkllllTmlESMcMY"
    "vFnbmLnoXJuP_Z]Ncu_KUQqqcXs[ZS~Pz>B;<9CDB8H;=>7CCE788ADIH=B^[^~~"
    "/M/KE===HHG=D<=DEKHJJEQyEvOOIUWAMLMI@QMPBNNOuWEGKSrsMPMQEQKHBFHL"
    "~~K;B@LPKFK~9~JX35CE~xB-CFJL~~H~.2;:D=@@>AALCK~C:~~~~~~~~~~~~~~~",
    // 0x9a
    "~~~~~~~~~^7~~w~~~~~~~~~~~~~~~~~~0aIra;^SNIaaCNDVRTR]jXjjkjIPKaUW"
    "t[IO]]]TlNXTLJMbWsVOZYdopYKR[U~J^UYPRWSN_QNQMRVVLsMEK]cOnknxwx~~"
    ";KGI1KEEIJIIJJGFKG<H>;:DMGUDELKIJFI;IIJDG=GCGK@LBEHL;;;IJJKFJHIH"
    "~~LTJZ~~~v{~y~HT-4HC~vX<=;BA~~u~)-8>>9<:=A@ILM~D6~~~~~~~~~~~~~~~",
    // 0x9b
    "~~~~~~~~~`*~~y~~~~~~~~~~~~~~~~~~1~Ltxc~YYMu{BLAYcZ^ll[lmmlKPU`]~"
    "wgnlm^no`juc[ollovck^o[rsqtyRR~N{AA:B@BAC7=@:@;CAF>A@@GAFCCzyz~~"
    "DMLNGCGLJRsLELJIFIJMKLIKOLVIKPCJHKHHHLqEIHLMMR;WGNFG>JDD@=GI=LEG"
    "~~W;;=WFM;I~/~Lf15@:~WB5DLMO~~w~..<=H@@CBDCJJO~I8~~~~~~~~~~~~~~~",
    // 0x9c
    "~~~~~~~~~q5~~a~~~~~~~~~~~~~D~~~~.SGUU5TVLCTX;@<GR]hiiiijjj=HEUKO"
    "XLRTQO]`VPrNNIPNMsKNNlVUpXSSNNYR`FDJGGFJII]PDFHNG_GCDJKNKLDw]Ma~"
    ":AH>DFKQ:7A:>;QIsrHNLr;ALsuKJGQ>EITOTTTM7q=H=FTMAKPHOLrTLTGZ@MKr"
    "~~OKS`X~~vz~x~FP/8QI~uD/mnut~~u~*/:@C=<=@A:;9@~C7~~~~~~~~~~~~~~~",
    // 0x9d
    "~~~~~~~~~Y3~~u~~~~~~~~~~~~~W~~~~-PGXT;WTM@MY;>:RUOPY_iiiii>HGSEN"
    "XYjSSXY_VVqoRSW_YrGMV[`non`WRNYI[;GED@FFE:DFAC>AASFFDCHKTMF[YM~~"
    "<SMI7SSFXISS=S>JJHKIJJLD;JNKHv<@GD@K-EFSLJPqQqSJJ;oS7SSS=qoo8DKE"
    "~~zAAB~G~Ey~7~LY/=GN~tM:Vm[s~~<~1-2@F>=>BC>DAC~A5~~~~~~~~~~~~~~~",
    // 0x9e
    "~~~~~~~~~s9~~x~~~~~~~~~~~~~~~~~~6SJRO5R[RKRMG@DHPS[kblllllNQDPRV"
    "VMSSMJPNQPTTLQOPMuJOLTWYTVXPLOTIX=KHFGILMCQOIHIEFWEEAHMFMROYUSU~"
    "6A<D89F=@=:;@F;8::=56@;>6:4:9OV6<>:V2;ECMGGEBGFBDHDFrO2:;BC;:A;H"
    "~~[8JV~~~K}~{~Xi47C}~w[1opwv~~K~23ECE;>/9BANGO~F<~~~~~~~~~~~~~~~",
    // 0x9f
    "~~~~~~~~~x;~~~~~~~~~~~~~~~~~~~~~3aOy}^gVTLebFNHYp[[qqqqrrhLRR`Y^"
    "|g]qrWsetozxZtqqt{qpotwwxvyZ{V~Zc;ILE=LIJ;KC=CHHHKEI>AIQMGJ~~~~~"
    "HBCFEF@1DCF>::8*:.3<9<@C<98=~~]EOUSP4;51RE=7NPzSSUTLSYzKuOGRVZvN"
    "~~_>;I]TTLTb~~NY7=TN~}RD`v}|~~|~0;DDFCEEFEFPOW~JB~~~~~~~~~~~~~~~",
    // 0xa0
    "~~~~~~~~~b1~~x~~~~~~~~~~~~~~~~~~0NITU>OQGQ^]AIBOMROPU[^V[^>PAYTL"
    "uILOOKRLOJPONKJHKtNMHTOPZYZ]_LbQb9>;=;==@5B>9:6<=E9:7>>=C>Db_y~~"
    "J<IrC<GAADVV[LxPAFOHM<wVKtvtBPRoTHVRH@ppPsKtLCs^nFRrCUsNFAqT;pps"
    "~~;5DDPJi@H~z~GK3:RV~v|/EIKJ~~G~-+GBE@<>BC@ECF~D>~~~~~~~~~~~~~~~",
    // 0xa1
    "~~~~~~~~~e8~~{~~~~~~~~~~~~~~~~~~.]K_z`~RXKw_@GAXmTmen`noonKTHYU`"
    "yien^Weqeaw]^[Vmexmd]qstusvbeZ~O|6<997=;94;63839<D675:9;A=:|{|~~"
    "NWuPwXJv>xKu<NYJYE{PFRzTexzNAFCYWPzISNsR>vtLL]MCKTtYNMRYrDVMUsYU"
    "~~^499SIYAEZ}~L[3:GO~196=@CH~~y~.0AAJ=;C@GCLNP~FB~~~~~~~~~~~~~~~",
    // 0xa2
    "~~~~~~~~~p4~~v~~~~~~~~~~~~~~~~~~/aHqur|NPLrx>L>ZhhhiQiijjiJU<ZZW"
    "tdkVjfkl_^rpj`NZlsihglnopnq`sQ~OwCB@>A@AB>EA:<3@BI:=7@BBE>Cwvw~~"
    "`JpDMDNQTspLQMKpsHvTQT]IITusOCGHTqvulpSIGMp>rTrOIQpOpLrrTTDpAnnT"
    "~~]5DB~BG@G~x~tx16AB~8C-47=B~~C~,-<=D<>>;<=KMO~D9~~H~~~~~~~~~~~~",
    // 0xa3
    "~~~~~~~~~q5~~v~~~~~~~~~~~~~~~~~~.ZGquZ|YRFax>D=Th]`iijjjjjEFG`S~"
    "tdkikglllhrpkliSlsi`hloopYqasU~Mx=A8A=@>A:@@A>80=B@A==GAA>Axvx~~"
    "IIQqHErOTNNSGTKLsrQGuJvvQTKMGCJKTMTTOqToKqpIMQIDMTLTQTrrPHQTFFMr"
    "~~{6A@MJ~=Q~Y~IE36@G~9@;45CF~~I~*-==F:=<BD>IIQ~C7~~L~~~~~~~~~~~~",
    // 0xa4
    "~~~~~~~~~g9~~~~~~~~~~~~~~~~~~~~~5YQ^~a~ZUOj~GRCXQiissssttsKTJcSd"
    "~^uYtpuvvi|ztvjrb}rrfgxyzx{j}X~[~IFGFHIDEDIE@D<HFJ<B;HGGJCI~~~~~"
    "P=7DM9<;@=CDDES<CCPAD3<7AB9=8;@8@9@<5<8;3I6;8=661C4>G6::47BJ<A03"
    "~~V=OF~T~Q~~~~MZ>Dd~~D<=@DJG~~L~09PCLHGGHKGGEG~8>~~~~~~~~~~~~~~~",
    // 0xa5
    "~~~~~~~~~f8~~{~~~~~~~~~~~~~~~~~~2`Mvz_~`URb}DJFQmmmnooooooHVOsTY"
    "ydpnplqbqmxbpqnnqxnnmqttutv{yY~Z}BD@<CFBEDFB=C=GCG<@=DCGGDG_{S~~"
    "1368B>=06<S2<-SM@>><I;9GIQGLNMMOEEE=<76@HIIJHGGGLL:D4LPFJLPN@LO>"
    "~~f>HG~Y~L~~~~SS;=GM~8;AABzz~~z~/1CFC=@B@FDOGH~G:~~S~~~~~~~~~~~~",
    // 0xa6
    "~~~~~~~~~`>~~~~~~~~~~~~~~~~~~~~~7~LxaX~TTP_hHKI]]bdqqqqqqqTXP[Ph"
    "{krpgnsssdzwrsdpszpgoYvvwhx^XH~d~GJOIK@DLHKFDHAIKL@C<KIMKMM~}W~~"
    "S=<FG;<9G=GFJQU<GRS>H3<:EC:::EC7C;C=4;:<3S6<3;551B5CPH:;58MI;A/2"
    "~~e@UU~~~}~~~~X`GD~~~DN99:E8~~7~/8FCF>GEDHFQQV~H7~~~~~~~~~~~~~~~",
    // 0xa7
    "~~~~~~~~~w1~~}~~~~~~~~~~~~~~~~~~2dLw|yfTRLy~ERE]njnpppppppMTHU^T"
    "zcrpqmrrrnywqsoYryoonsuuvuw|z[~Pd5FFF=GEE<GECBA@EHEGEAHGHEG~}~~~"
    "97>@FPH2>LP7B/@BM3EKAFBABBAB>AI8IJJDKQHIKORMORSN6BSPSOPQJPIENRPN"
    "~~T5AE~W~GW~a~PQ<GSO~FM6.,77~J9~2:D=G>DBCJGPNR~I9~~N~~~~~~~~~~~~",
    // 0xa8
    "~~~~~~~~~`5~~|~~~~~~~~~~~~~~~~~~/aLw{[~NRFxfBJETennfoooppoIPL^T]"
    "[_qQplqff_xvpronrynnbrtfRUw|yX~Q]CDA>GF@FBCB;B:D@F9:@DGHFGH}|}~~"
    "JK<ZUB@@>CCCcSNIFwZGI9A=CA>H=GJ;G=H>;G<F:W=@>>=F8B9UY<OT:;TO=Z6:"
    "~~T:II~M~CJ~@~^~<@U]~FG333<7~~5~+3<@B@>=@ADGFE~E0~~~~~~~~~~~~~~~",
    // 0xa9
    "~~~~~~~~~u4~~{~~~~~~~~~~~~~~~~~~.WKuy]~ZWGV|@C>SladdnnnnnnJR@_X]"
    "xiomdkppplweoqmmpwmmlqsstsuz`T~K|:=;;;=:;:>9:95;;A758;=>A4>|{|~~"
    "8>>UYRM9;xu:CC{URYzzJOYMXYNOD{NGYuPV^YEHHHIIHGHH;:EFBOMMMKCNLVsO"
    "~~P5A>OHY@C~}~ye58D@~;K424:6~N:~83:AC>ECAJB>FE~E/~~~~~~~~~~~~~~~",
    // 0xaa
    "~~~~~~~~~f5~~|~~~~~~~~~~~~~~~~~~1eMwb_~SPJx~FHDZnnnooooppWIQLfX["
    "z^Yepbq]reevpr[nbyf[aXtfftwYy`~OaHGFCAHFGGECEA6HFM>BAFGEIBE}|}~~"
    "UD8IP=ACBDGJLG|CIFKC=7@<DI>@<E2;D=F>8><@6I:@<@8:6N:@R8=B9=OLGH49"
    "~~a;MD~N~HQ~U~z~TT~P~CE612<8~~7~,1M>J@BCEDCSTR~G:~~~~~~~~~~~~~~~",
    // 0xab
    "~~~~~~~~~`/~~z~~~~~~~~~~~~~~~~~~.YIRS5PUOJXQ@AAJRUYc`mmmmmIOIQOW"
    "]VVSUSTXXS][NTTWOdYQO`dZZdaNKRVP]@<<<>B=;@9;;;8A=H676@>9FCAX[RT~"
    "57<@AAv5EFX5F3NMENINCQKKAIQKyXXRFKNONIJOMOWZ^VRED::CBDBDBQXtTWFX"
    "~~>8;<~G~AD~J~[^DD[N~7BU9:AD~~=~/.E;F<@B=CBJFO~E9~~~~~~~~~~~~~~~",
    // 0xac
    "~~~~~~~~~d6~~y~~~~~~~~~~~~~~~~~~1dJUxd~KVOu{DECUk]`llmlmcmNQIYMZ"
    "wg^lLioookusn[[lLv`lkVrrsr[Rv]~T]BAFEEDDFECBCB;=EICABDIGLHG{y{~~"
    "T=@GG<@;F@FFurP>EOyEG5@<DA=>BGD<B<C<7=9>7t8A6@:;3T<>JH=>7;RV>T34"
    "~~V9GFRM~BK~|~;=Jn{Q~8It34<9~~5~+2EC>AAE@GAA@E~I8~~U~~~~~~~~~~~~",
    // 0xad
    "~~~~~~~~~_4~~z~~~~~~~~~~~~~~~~~~-^Muye~RULv|AG@UdllmmdmannEPKYP^"
    "xhoWojppplvtopmmpwmmdpsstrudwO~Z|9=59;@:@><7885;;E;67>:@DC@{zQ~~"
    "@9@BSwW9EDu>E4XtAQRXHLO:ASRwXQX=xXGBDMEPZN[T]_YDIAIJHJMGLIIHJKGH"
    "~~M3A>XHX@F~}~:<9<|R~=Ku69BD~~<~.,KAF<@@BABHGN~I;~~~~~~~~~~~~~~~",
    // 0xae
    "~~~~~~~~~a5~~z~~~~~~~~~~~~~~~~~~0VKuyd~WSJv{CNDXkl`mmdmUnmEUO_PQ"
    "who`njo`okdtn_llpvcTcZddartywS~N[GAFCFCEEGB:>A5FCK;<<GBIJED{z{~~"
    "CHJAG=A=B;@FCF>BCHABC4IDFA7HBIB6GDH<5HGI<:5IIE79898:>8>B@@GHHG95"
    "~~_;JC~GNDT~|~@<COM~~BGu59AA~~:~+2E>C;=BB@AQIQ~F7~~R~~~~~~~~~~~~",
    // 0xaf
    "~~~~~~~~~d4~~z~~~~~~~~~~~~~~~~~~.WLuyM~YTHa{BL@RX[`c[`mm`mEND]_O"
    "d[omd`ado`va_p_lodcc`ardddtPwS~PdEFEDGGGGGFEFD>HDJCD@HDHIGE{z{~~"
    "@4BtFO<>7PA@E1UDwSNyBMXHywyPyNMOxXLXoIGOOM^FKLLHYYVtMRXJEFOGMrJQ"
    "~~H:GDQP~HF~G~9=359H~8Gt0/93~~<~+4<<>:;<<CCQLT~D6~~~~~~~~~~~~~~~",
    // 0xb0
    "~~~~~~~~~[2~~j~~~~~~~~~~~~~~~~~~.]Oz~^~QUE`WBBCRqUUsssssssDOG[MW"
    "}^tdtpSXu_h[WSTrV|YWdvxxy^PXjQ~IjBMQMLLKLCOMILFGPXCBJ@EuSPS~gj~~"
    "FH;JMCFFIIKKNIHELFGLH;I@IK>LDML=J>LE<H=G:S<GAH;>:J;IO<DD=GPXCO:8"
    "~~[GPIJ~~U_~c~LM*-9DGAPB=AGE~~:~,9EFLCDGFJGEHL~I=~~~~~~~~~~~~~~~",
    // 0xb1
    "~~~~~~~~~f3~~f~~~~~~~~~~~~~~~~~~.YKhzx~LPHx_AMARmmmoooooooCLF]K`"
    "mdpnplqqqmxupqnXqxgn^rttu_v[fR~Pa>D@BDCEECE>9<7AA>8=BCDFF@<}{}~~"
    ">3@EIP=;@S@<F3SO^YZ{VFHTVxVTZVLPJGZZGWbVffLxHZZSHOYBRuRZTZLHVMYZ"
    "~~T;;>T~~DS~D_56.3ACZBHA0183~~z~/4BEH@@ECDCOIL~F6~~~~~~~~~~~~~~~",
    // 0xb2
    "~~~~~~~~~[6~~|~~~~~~~~~~~~~~~~~~0aMw{x^NVJx_BIB[nWUofofppoFRFtR]"
    "zjqoplqTrmxvpronrynnmrtuvtw^yR~VaD<D<FECGAFDA@<DBJ;A@EEBHDE}|}~~"
    "NR<HK@CEDFIJGtFJIwCII:G:GHAJDJI@E=HB:E9F8Q=E>G=;9J9>L:CB:@WOHE96"
    "~~~:K@~N~CP`~~AF,2EF~==>78@;~~z~*4LII>DCEHCOOS~L7~~~~~~~~~~~~~~~",
    // 0xb3
    "~~~~~~~~~[5~~{~~~~~~~~~~~~~~~~~~/ZLvzx~VSIw}@E@Xm^[bnoooooGPDbW^"
    "yaenelqqqNwueeRnqxnnmqttu_v{yQ~RfA>A;AA<C=C=;;2>=D::=CB<DBB}{}~~"
    "A7CGFx9=ER@BF5{u^X{JY<IY{xYTQ|TQEGBUYPIIFKJHJIJJG_VOFHDwIwY2FRTY"
    "~~O6B@RLYBIc~~:@-1>;`CMH13@7~~z~21=<HAAFAECNPQ~D7~~P~~~~~~~~~~~~",
    // 0xb4
    "~~~~~~~~~X3~~|~~~~~~~~~~~~~~~~~~0~Lw{^~OPIx}CLAWeVVeooooWoISIcK~"
    "yjqopbqqqmxvgrnYfxnnmrttutv{bZ~U}HHGEHEGEEGGCD;GHK;FCGGEJG=}|}~~"
    "LY;IM@CCGDGFIECGEYEHI5GAH>=E@JB:EAB<7BAB6Q8C@C987878E:@>:>ZBB>75"
    "~~V;KDNH~EM~~~:B+1>B`;ME77@<~~z~09FJL>AEGICAAF~H9~~L~~~~~~~~~~~~",
    // 0xb5
    "~~~~~~~~~c3~~}~~~~~~~~~~~~~~~~~~/[Pw{c~cZMc~BHBTnf`cffppppDQGcOS"
    "zjqfqmiirnyvfioiryhonsuuvuw[zT~TgIIIG@IIGBIJGHDGEJFHDGKKKKH~|T~~"
    "=7AB@D;<ECA=G0CCDZ|CCCCI[CBBCZTCIACDQCLZZUQQKaM@TJYZZSTFtWJFFJJI"
    "~~[@IEUW~IW~n~78+-CHT9Jw::CA~~{~./FGMGIIJLDBDN~L9~~~~~~~~~~~~~~~",
    // 0xb6
    "~~~~~~~~~d7~~z~~~~~~~~~~~~~~~~~~2~LuyZ~[XNv|BQB[cRRdmmmnnmJTEKJ]"
    "xbVan_oppYvtVVmmdwmlZprstruzwQ~RaCAD>AA=BCB;:79B@D59<D;DE@<{z{~~"
    "DS@GI:D@DAFBGITWWBHFBEGzTJ5E8HIABH:GGF^9E>G<G4D8B3IA7G:B5A44O7WS"
    "~~T8ED~U~JS~|~@D04@B~5@u:=BE~~x~00BHB=<ABCAOON~D9~~~~~~~~~~~~~~~",
    // 0xb7
    "~~~~~~~~~_9~~d~~~~~~~~~~~~~~~~~~1XIfyW~L`IU{BMCT]VZ`mmmmUmGQKXQd"
    "wholnjoo]bvtndllov`l_prrsrtWwS~W{@KBJ@IFH;JH@FFFFHIICGLIJIG{z{~~"
    "3>@57;;<R^1SNVS49D295]>zC9:F:<DF_MVKoCGPBLXMHuMGRI@I>TuADVXKMTWu"
    "~~R=DNX^~IU~|~::,2A@^>K57:BB~~x~06@>G;BF<FAOOQ~D8~~U~~~~~~~~~~~~",
    // 0xb8
    "~~~~~~~~~i4~~i~~~~~~~~~~~~~~~~~~0[Pybi~^WKeaEFDTpYZhqqqrrrDSF^NV"
    "|gsqsntttbzxseqqtiqqptewxvy~{Q~U~NJSGLOCNMIDEHFNJM=HFOFQNCR~~~i~"
    "B9>F>GK;>G>BE:I.IKKE;<B>F:=>EJ@CG:<9J9G=GH<>J8GK=;8B==F>A@DJYOTD"
    "~~WDyz~~~~W~J~@G+.@AM=9<@BGJ~~}~.9FEK@FGHDCEAM~I;~~~~~~~~~~~~~~~",
    // 0xb9
    "~~~~~~~~~`2~~z~~~~~~~~~~~~~~~~~~-]KtyG~GWMa{@I@XkkkmmmmmmmESFTK["
    "whclnjooo`vtnpllovRlkdrrsrtyaK~YdB<CBCAACBCDAA;BBJ=>ADECIAD{z{~~"
    "69==9>F>56EB;GGORXyyOIMYEMT8VPaHNRD6NdOTUUJSF8XPQVLHLsHXMOsQL@FM"
    "~~X8HCRH~@Mj6~59/2AF~<Lt35=<~~x~-7@=H>AC=E@LFJ~B6~~~~~~~~~~~~~~~",
    // 0xba
    "~~~~~~~~~]6~~|~~~~~~~~~~~~~~~~~~2`Ow{a~[ULy~CCBY_^`oppppppGVJ^Yg"
    "zjqoqmrrrfyvYrooryoonruuv`w`zW~W~B=A=DDBDACB>><EBIA=>DCFHEE~|~~~"
    "V7DFABD:BQ:LJ<IEHSNB5<C6V7<6EF;DR8C;N7B9SE;=L7AA496B<9G>>5H;E6S="
    "~~R8CAWJWBL~W~9=,0C>~<Kw8;BA~~{~45JDG>@>DCCRNU~G>~~~~~~~~~~~~~~~",
    // 0xbb
    "~~~~~~~~~_0~~|~~~~~~~~~~~~~~~~~~0XAYfB]fYE^_@E>T^Z]ooWooWoANE[IT"
    "yXp^^Qq`_dfb[]Z[_xe^``bbbWf_WUfRf>DGADHCFDID>E=CBF<A@FDHHCF_bZ[~"
    "3:;=AEF<=;E:F5IBJ<PBTCFBE=S>E>GBODM=B:`AJBPCPCQCOBQDNH<FT>EHTJYN"
    "~~P<EDZI~FH~~~8A*/:>~@NvHKHz~~z~463DGAEDEFBKMP~N6~~~~~~~~~~~~~~~",
    // 0xbc
    "~~~~~~~~~]6~~{~~~~~~~~~~~~~~~~~~.`Avz]~QRHw}>N@QmRTnVnnoonHRIrIb"
    "y[pbokhhqlwuhhWgqxWmlqstusvexS~R|8>>=9B>;:C;9;7>=B5;;@BBF<=|{|~~"
    "GLMKUQTvBAC0:<V<QS{LKDJPMO:EXRYJHSIWTRNVXNQNRbwIQRYVNNYLAYFOKRYY"
    "~~R5A<TIPHI~_~6@+38@S@J:B@GE~~y~262;C>AA<GBBBK~I5~~~~~~~~~~~~~~~",
    // 0xbd
    "~~~~~~~~~d4~~}~~~~~~~~~~~~~~~~~~/_Cx|z~[XJ^~DAEWoooppppqqqGTG^W]"
    "{XRprbssgRyZri[dizigosgvwax}zX~Vd9GCBBICGEFG>BDEFMDCCEJHIEH~}U~~"
    "=>6x<ABDOCFNGBK@>7N9>>6}9C=CCEBA4@8:BL5B@LKyMXCJPD6Q5P[NuL7L9JM>"
    "~~U=JDXX~IV~~~8=*/BCb=KxCAMS~~|~994JFDEFHLEKIO~K8~~~~~~~~~~~~~~~",
    // 0xbe
    "~~~~~~~~~b4~~h~~~~~~~~~~~~~~~~~~.^Cx|[~WQJ^~BDAYo^oqYgbg`gHRDhXV"
    "{Y_Zbbs^]_`wgd_gV_p]XZhW`vxX{W~Qh<DEC:FEF:EBCE>BELDEE@EJKBF~d~h~"
    "GSwQKCCyR]QGGQEa@F=FCIOBUCMIIIH@IA}ABFCTAAHD]<LLM:9@LEH=LTMRITMS"
    "~~X=A@~IXOX~o~CI+.>K~;KA68@:~Q|~*95>K>ADEKFSNU~L8~~~~~~~~~~~~~~~",
    // 0xbf
    "~~~~~~~~~t7~~z~~~~~~~~~~~~~~~~~~.Z@uy^~MRHR|CGBTl]TmmmmnnmBOHZOQ"
    "x[_[XXopp_atndadaValcprstruzwS~TaPOHQMQNNOUQNIDPGTNLBESNUPQ{z{~~"
    "NLLJMDUIPQOXXXQXLLRyGXlJMIXEMGMLLDyXXXQQtUMGvSHUGPXtOPXPqPsIQDMv"
    "~~aBXL~N~JM~^~64-.CD_7C8DLOx~~x~(<1AAA=:ADANLS~H5~~~~~~~~~~~~~~~",
    // 0xc0
    "}}}}}}}p}D5ubI}}}}}}}}}}}}}]}}}w.R=DHEODCCEK<<:=:::;;;;<<<@FAA@T"
    "G6=;=8>>>9EC=>;;>F;;:>BBCADIFIX>K4;984;::5A<7956:E6669=>@<AJIJW}"
    "@CCDFFEDBFCCEBICFEIIGEIIIFHFIIFAGDIH>CABCDCEEEEE>CCCCBEEAEBCDBAE"
    "}}M<DDVQTIMkKrHK9=KNZHMD@AHG}gH}8<DKOIJJLNLPNS}KA}}e}}}}}}}}}}}}",
    // 0xc1
    "}}}}}}}p}D5ubI}}}}}}}}}}}}}]}}}w.R=DHEODCCEK<<:=:::;;;;<<<@FAA@T"
    "G6=;=8>>>9EC=>;;>F;;:>BBCADIFIX>K4;984;::5A<7956:E6669=>@<AJIJW}"
    "@CCDFFEDBFCCEBICFEIIGEIIIFHFIIFAGDIH>CABCDCEEEEE>CCCCBEEAEBCDBAE"
    "}}M<DDVQTIMkKrHK9=KNZHMD@AHG}gH}8<DKOIJJLNLPNS}KA}}e}}}}}}}}}}}}",
    // 0xc2
    "~~~~~~~~~l^~~q~~~~~~~~~~~~~~~~~~Vzflpnwlkkmseecfcccddeeeeehniih|"
    "o_fdfagggcmkfgddgnddcgjjkjlqnq~gs]dba]dcc^ie`b__cm___bggifisqs~~"
    "hkklnnmmknlkmjqknmqqpmqqqnpnqroi*ETq@liKK:K)M@FmFMCTJO@.iIF)MMMC"
    "~~velm~y|qu~t~psbfsv~pvlhipo~~p~aelswqrstvtxv|~si~~~~~~~~~~~~~~~",
    // 0xc3
    "~~~~~~~~~|o~~~~~~~~~~~~~~~~~~~~~h~v}~~~|{{~~uvsvsssuuuuuvuy~yyy~"
    "~pwuvrwwws~|vxttw~ttsxzz{z|~~~~w~mtrrmtstnyuqsopt~pporwxyvy~~~~~"
    "CCWPGDUAGGOZJEGgaXKEMQFPNLITHMCA3/67278340447/4;8850593_964836=E"
    "~~~v}}~~~~~~~~~~rw~~~~~|yz~~~~~~qv}~~~~~~~~~~~~~z~~~~~~~~~~~~~~~",
    // 0xc4
    "~~~~~~~~~uh~~{~~~~~~~~~~~~~~~~~~`~ouyw~uttw|nnlolllnnnnnnnqwrrq~"
    "xhomokppplwtopmmpwmmlqsstsuzxz~p|fmkjfmllgrnjlhhlwhhhkppror|z|~~"
    "F.T2Q5M2J<A<=,Z=C3M2yZV4Q7M5O;C2C;Y=a@B:t3F1wXJ:6,U@V=O<_eBR;M;v"
    "~~~nvv~~~z~~}~y|ko|~~y~uqsyy~~y~jnv}~z||}~~~~~~|s~~~~~~~~~~~~~~~",
    // 0xc5
    "~~~~~~~~~ug~~z~~~~~~~~~~~~~~~~~~`~ouyw~uttv|nnlolllmmnnnnnqwrrq~"
    "xhomojppplvtopmmpwmmlpsstsuzwz~p|fmkjfmllgrnikhhlvhhhkppror|z|~~"
    "q>2I5S;v8wS.P4zPP9g=y<zdF7I6K<;/:+UUT7r>e3O2L7N:^@_8tCvErL9D4>-v"
    "~~~nuv~~~z~~}~y|ko|~~y~uqryx~~y~jnu|~z{|}~}~~~~|s~~~~~~~~~~~~~~~",
    // 0xc6
    "~~~~~~~~~cU~~i~~~~~~~~~~~~~|~~~~Nq]dheodbbek[]Z]ZZZ[[[[]][`e```s"
    "gV^[]X^_^Yec]_ZZ_fZZY_abcadifix^jTZXXS[ZZUa[WYUVZeVVUY^_`]ajijw~"
    "`HccefFdbfcceai59d2h:diii.hehif`H.hh_cabcdceede=(ccc)bde`ebcdaae"
    "~~m]ddvqtim~k~gkY^knzhmd`ahg~~g~W]dknhjjknlons~ka~~~~~~~~~~~~~~~",
    // 0xc7
    "~~~~~~~~~hZ~~n~~~~~~~~~~~~~~~~~~Svbimjtihgjpab`b```aaaabbaejeeex"
    "l[cab^cdd_jhbd``dk``_dfghfinkn}coY`^^Xa``Zfb]_Z[`j[[Z_cdebfono|~"
    "2232jkjigkhhjf-h/i.m/innnkmjm,kelimmdhY1hih8jijjdhhhhgijQ1ghA/fj"
    "~~rbii{vynr~p~lp_cps~mriefml~~l~]bipsnoopsqtsx~pf~~~~~~~~~~~~~~~",
    // 0xc8
    "~~~~~~~~~eW~~k~~~~~~~~~~~~~~~~~~Ps_ejgqeddgl^_[_[[[^^^^^^^bgbbbu"
    "hX`^_Z```[ge_a]]`g]][accdcejhjz`lU]ZZU][]Vb^Y[WW]gXXWZ`ab_blkly~"
    "bTeegggfdheegck;hfjjifjk;(A'jkh,iej[`ecddfdggfffaedeedfJbgdeeccf"
    "~~o_ffwrvjo~m~ilZ_lo{joebcji~~i~Y_fmpjllmpnqpu~mc~~~~~~~~~~~~~~~",
    // 0xc9
    "~~~~~~~~~pc~~v~~~~~~~~~~~~~~~~~~[~jqur|qoorwijgjhhhiiiijjimrmmm~"
    "tdkijfklkgrpjlhhlshhglnnpnqusv~kwbhffaihhcniegcdhrddcgklmjnwvw~~"
    "mppprsrqospprnvpsqv2*qA2v+u)uvsPtLu4lpno5qJYrqrrlp2p_oqrmroppnnq"
    "~~zjqq~~~vz~x~txgkx{~uzqmnut~~t~ejqx{uwwx{y|{~~xn~~~~~~~~~~~~~~~",
    // 0xca
    "~~~~~~~~~l_~~r~~~~~~~~~~~~~~~~~~Vzflpnxlkknseecfcccdeeeeeehniih|"
    "o_fdfbgggcnkfgddgnddcgjjkjlqoq~gs]dba]dcc^ie`c__cn___bggifisqs~~"
    "hkkInnmmk-D:mjQknmKq<TqqqnpnqroiplqqgljjkmknnmmmMlkRkkm0imk+&jIT"
    "~~vemm~y|qv~t~psbfsv~pvlhipp~~p~aemtwqsstwuxv|~sj~~~~~~~~~~~~~~~",
    // 0xcb
    "~~~~~~~{~NA~mT~~~~~~~~~~~~~h~~~~9]HOSPZONMPVGHFHFFFGGGGHHGKPKKK_"
    "RBIGHDIJJEPNHJGFJQFFEJLMNLOTQTdIU@FDD>GFFALHCEABFPBBAEIJKHLUTUc~"
    "KNNNP1PDMQNNPLTN%OTSROTTTQSPSTQKRO.SJNLMNONPPOPPJNNNNMOPKPMNOLLP"
    "~~XHOOb]`TXvV}RVEIVYfSXOKLSR~rR~CHOVYTUUVYWZY_~VL~~p~~~~~~~~~~~~",
    // 0xcc
    "~~~~~~~~~n`~~s~~~~~~~~~~~~~~~~~~X|hnrpynmmouggeheeeffgggggjpkkj~"
    "qahfhciiieomhiffipffeillmlnsps~iu_fdc_fee`kgbdaaeoaaadiikhkusu~~"
    "*(.41pSM5pnm/lsmpossrossspr^stqkqnsIink5mnmopoVEi1mnmlookommnlko"
    "~~xgno~{~sw~v~rudhux~rxnjkrq~~r~cgnuystuvxvzx~~ul~~~~~~~~~~~~~~~",
    // 0xcd
    "~~~~~~~u~H:zgN~~~~~~~~~~~~~b~~~|3VBIMJTIHGJPAB@B@@@AAAABBAEJEEEX"
    "L;CAB=CDD>JHBDA@DK@@>DFGHFINKN^CO9@==8A@@:FB<>:;@J;;:>CDEBFONO]~"
    "11HHJKJIGKHHJFNHKINMLINNNKMJMNKEL(MMDHFGHIHJJIJJDHHH11IJEJGHIFFJ"
    "~~RBII[VYNRpPwLP>CPS`MRIEFML~lL~<BIPSNOOPSQTSX~PF~~j~~~~~~~~~~~~",
    // 0xce
    "~~~~~~~~~rd~~w~~~~~~~~~~~~~~~~~~]~lrvt}rqqsykkiliiijjjjkkkntoon~"
    "ueljlgmmmhsqlmjjmtjjimppqorwtw~mycjhgcjiidokfhdeiseeehmmnloxwx~~"
    "nqqrttKsJR]qPp^^A>NIDBWEOHHJFMVDEHwBDKQGXXqs5454@-945.:26/231/:."
    "~~|krs~~~w{~z~vyhly|~v|rnovu~~v~gkry}wxyz|z~|~~yo~~~~~~~~~~~~~~~",
    // 0xcf
    "~~~~~~~~~na~~t~~~~~~~~~~~~~~~~~~Y|hospzonmpvghfhfffgggghhgkpkkk~"
    "rbighdijjepnhjffjqffejlmnlotqt~iu`fdd_gffalhceabfpbbaeijkhlutu~~"
    ".-0-+/4393:;246nq]Zsroattqspstqkrossjnlmnonppoppjnnnnmopkpmnollp"
    "~~xhoo~|~tx~v~rveivy~sxoklsr~~r~chovysuuvywzy~~vl~~~~~~~~~~~~~~~",
    // 0xd0
    "~~~~~~~~~~r~~~~~~~~~~~~~~~~~~~~~k~y~~~~~~~~~xywywwwxxxxyyx|~|||~"
    "~szxyuz{zv~~y{ww{~wwv{}~~}~~~~~z~qwuupxwwr}xtvrsw~ssrvz{|y}~~~~~"
    "iQ]kbkMdS_^_~}R];=B>BGJE@J<A=>D>@<>CCEKED`^PTEPH,5342095.6213/05"
    "~~~y~~~~~~~~~~~~vz~~~~~~|}~~~~~~ty~~~~~~~~~~~~~~}~~~~~~~~~~~~~~~",
    // 0xd1
    "~~~~~~~~~{n~~~~~~~~~~~~~~~~~~~~~g~u|~}~{zz}~turursstttttutx}xxx~"
    "~ovtuqvwvr}{uwssv}ssrwyy{y{~~~~v~msqqltrsnxtprnos}oonrvwxuy~~~~~"
    "+.-.63533<824593~;CHCI4F8><@H_;B~{~~v{yzz|z}}|}}w{z{{z|}x}z{{yy|"
    "~~~u||~~~~~~~~~~qv~~~~~{xy~~~~~~pu|~~~~~~~~~~~~~y~~~~~~~~~~~~~~~",
    // 0xd2
    "~~~~~~~~~na~~t~~~~~~~~~~~~~~~~~~Y|hospznmmpugheheffggggghgkpkkk~"
    "qbighdijiepnhjffipffejllnlnsqs~iu`fdd_gefakgceabfpbbaeijkhlutu~~"
    "knnnpppomqnnpltnR:G0r<69sq8+s;H6rnN1i;lAm>F<p5@*J5</F647k;A1nHL;"
    "~~xhoo~{~sx~v~rudivy~sxnklsr~~r~chovysuuvywzy~~vl~~~~~~~~~~~~~~~",
    // 0xd3
    "~~~~~~~~~k^~~q~~~~~~~~~~~~~~~~~~Vyelpmwkjjmrdebebcbdddddedhmhhh{"
    "n_fdeafgfbmkegccfmccbgiijikpnp~fr]caa[cbc^hd`b^_cm__^bfgheirqr~~"
    "3kkkmmmljnOkmiq2I6qpo:p9;)pmpqnhI3p1fk;;;(jmmlH6gkjIkjI:hmjkkiiT"
    "~~uell}x|pu~s~orafsv~pukhipo~~o~`elsvprrsvtwv{~si~~~~~~~~~~~~~~~",
    // 0xd4
    "~~~~~~~~~_Q~}e~~~~~~~~~~~~~x~~~~JmX`dak`_^agWXVXVVVWWWWXXW[b[][p"
    "cRYWXTYZZUa_XZWVZbVVUZ]^_]`ebetYfPVTTOWVVQ]XSUQRVaRRQUYZ[X]fefs~"
    "[___aba`^b__a]e_b`edc`eeebdadeb[c`edZ']^_`_aa`aaZ-0247:793943:=/"
    "~~iX``rmpei~g~cgUYgjvdi`[]dc~~c~SX`gkeffgjhkjo~g]~~~~~~~~~~~~~~~",
    // 0xd5
    "~~~~~~~~~qd~~w~~~~~~~~~~~~~~~~~~]~krvs}qppsxjkhkhhhjjjjjkjnsnnn~"
    "teljkglllhsqkmiilsiihmoopoqvtv~lxbiggbihicnjfhdeiseedglmnknxwx~~"
    ";KSUAUDLJ>ALL@FERQSKLJEwvsvNvEtnu,8891;976<139:46=7=43/:/96:;543"
    "~~{krr~~~v{~y~uxgly|~v{qnovu~~u~fkry|vxxy|z}|~~yo~~~~~~~~~~~~~~~",
    // 0xd6
    "~~~~~~~~~l^~~q~~~~~~~~~~~~~~~~~~Vzflpnwlkkmseecfcccddeeeeehniih|"
    "o_fdfbgggcmkfgddgnddcgjjkjlqoq~gs]dba]dcc^ie`b__cm___bggifisqs~~"
    "+2,6485>k@lkmjqknmqqpmqqqnpnqroiolqqglijklkmnmmmNQQT9QT,/NkQ0T3/"
    "~~velm~y|qu~t~psbfsv~pvlhipo~~p~aeltwqrstvtxv|~sj~~~~~~~~~~~~~~~",
    // 0xd7
    "~~~~~~~~~uh~~{~~~~~~~~~~~~~~~~~~a~ovzw~vttw|nolommmnnnnoonrwrrr~"
    "yipnokpqplwuoqmmqxmmlqssusvzx{~p|gmkkfnmmhsnjlhimwiihlpqros|{|~~"
    "rZEuwxwvtxuuws{u146430793.:62735251=4=74142wwvww<A9GLtvwrwtuussv"
    "~~~ovv~~~{~~}~y}lp}~~z~vrszy~~y~jov}~z||}~~~~~~}s~~~~~~~~~~~~~~~",
    // 0xd8
    "~~~~~~~~~yl~~~~~~~~~~~~~~~~~~~~~e~sy~{~yxx{~rspsppprrrrrrrv{vvv~"
    "|mtqsotttp{ysuqqt{qqpuwwxwy~|~~t~jqoojqpqkvrnpllp{mmlotuvsv~~~~~"
    "uxxy{{{zx|yyAw~x|z~~}z~~~{}N~~|PH:99;A4*18/;3771:-4048:8;67yyHwz"
    "~~~rzz~~~~~~~~}~os~~~}~yvw}}~~}~nrz~~~~~~~~~~~~~w~~~~~~~~~~~~~~~",
    // 0xd9
    "~~~~~~~~~xk~~~~~~~~~~~~~~~~~~~~~c~rx}z~xwwz~qroroooqqqqqqqtzuuu~"
    "{lrprnsssozxrtppszppotvvwvx}{}~s~ipnmipopjuqmokkozllknssuru~~~~~"
    "O347-.+3,3/=>=A;:<Aa=y}}}F|F}~{u]Y^__^^a^^[XzyyyAxHxwwyzu9IJ@>3F"
    "~~~qyy~~~}~~~~|~nr~~~|~xuv||~~|~mqy~~}~~~~~~~~~~v~~~~~~~~~~~~~~~",
    // 0xda
    "~~~~~~~~~qd~~w~~~~~~~~~~~~~~~~~~]~krvs}qppsxjkhkhhhjjjjjkjnsnnn~"
    "teljkglllhsqkmiilsiihmoopoqvtv~lxbiggbihicnjfhdeiseedglmnknxwx~~"
    "=8qAA</A295qABw<t9v7u7:w3C6svwtnuqvv8qApp*37s:r,mBpAq8rsns4=:o1r"
    "~~{krr~~~v{~y~uxgly|~v{qnovu~~u~fkry|vxxy|z}|~~yo~~~~~~~~~~~~~~~",
    // 0xdb
    "~~~~~~~~~re~~x~~~~~~~~~~~~~~~~~~]~lrvt~rqqtykkiliiikkkkkkkntoon~"
    "ueljlhmmmitqlmjjmtjjinppqprwuw~mycjhgcjiidokgieeiteeehmmoloywy~~"
    "n2JrAt23:<@:&86q1s6wW,wwwtvtwxuovrwwmrppqsqttsss9<DHD@HKJHqrrpps"
    "~~|kss~~~w|~z~vyhly|~v|rnpvv~~v~gksz}wyyz}{~|~~yp~~~~~~~~~~~~~~~",
    // 0xdc
    "}}}}}}}p}D5ubI}}}}}}}}}}}}}]}}}w.R=DHEODCCEK<<:=:::;;;;<<<@FAA@T"
    "G6=;=8>>>9EC=>;;>F;;:>BBCADIFIX>K4;984;::5A<7956:E6669=>@<AJIJW}"
    "@CCDFFEDBFCCEBICFEIIGEIIIFHFIIFAGDIH>CABCDCEEEEE>CCCCBEEAEBCDBAE"
    "}}M<DDVQTIMkKrHK9=KNZHMD@AHG}gH}8<DKOIJJLNLPNS}KA}}e}}}}}}}}}}}}",
    // 0xdd
    "~~~~~~~~~RE~qX~~~~~~~~~~~~~l~~~~=aLSWT_SQQTZKLILJJJKKKKLLKOTOOOc"
    "VFMKLHMNMITRLNJJNUJJINPQRPSXUXhMYDJHHCKJJEPKGIEFJTFFEIMNOLPYXYg~"
    "ORRRTUTSQURRTPXRUSXWVSWXXUWTWXUOVSWWNRPQ#SQTTSTTNRQRRQSTOTQRRPPT"
    "~~]LSSfadX]zZ~VZIMZ^iW]SOPWV~vV~GLSZ^WYYZ^[_^c~ZP~~t~~~~~~~~~~~~",
    // 0xde
    "~~~~~~~~~rd~~w~~~~~~~~~~~~~~~~~~]~lrvt}rqqsykkiliiijjjjkkkntoon~"
    "ueljlgmmmhsqlmjjmtjjimppqorwtw~mycjhgcjiidokfhdeiseeehmmnloxwx~~"
    "<q026E5185<;846q47:8::8CwGvtw>JoGrEJCq1005193778/qqqqpssospqrpos"
    "~~|krs~~~w{~y~vyhly|~v{rnovu~~v~gkry}wxxz|z~|~~yo~~~~~~~~~~~~~~~",
    // 0xdf
    "}}}}}}}p}D5ubI}}}}}}}}}}}}}]}}}w.R=DHEODCCEK<<:=:::;;;;<<<@FAA@T"
    "G6=;=8>>>9EC=>;;>F;;:>BBCADIFIX>K4;984;::5A<7956:E6669=>@<AJIJW}"
    "@CCDFFEDBFCCEBICFEIIGEIIIFHFIIFAGDIH>CABCDCEEEEE>CCCCBEEAEBCDBAE"
    "}}M<DDVQTIMkKrHK9=KNZHMD@AHG}gH}8<DKOIJJLNLPNS}KA}}e}}}}}}}}}}}}",
    // 0xe0
    "~~~~~~~~~~s~~~~~~~~~~~~~~~~~~~~~l~{~~~~~~~~~zzx{xxxyyyyzzy}~}~}~"
    "~t{y{v|||w~~{|yy|~yxw|~~~~~~~~~{~rywvryxxs~zuwstx~tttw{|}z~~~~~~"
    "}~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~+0.45;395;59385:37453:2;;28~"
    "~~~z~~~~~~~~~~~~w{~~~~~~}~~~~~~~vz~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
    // 0xe1
    "~~~~~~~~~|o~~~~~~~~~~~~~~~~~~~~~h~v}~~~|{{~~uvsvsssuuuuuvuy~yyy~"
    "~pwuvrwwws~|vxttw~ttsxzz{z|~~~~w~mtrrmtstnyuqsopt~pposwxyvy~~~~~"
    "/F|/77;T,0,/3642~}~~~}~~~~VY~~17~|~~w|z{{}{~~}~~x|{|iUgA<944lzzs"
    "~~~v}}~~~~~~~~~~rw~~~~~|yz~~~~~~qv}~~~~~~~~~~~~~z~~~~~~~~~~~~~~~",
    // 0xe2
    "~~~~~~~~~uh~~{~~~~~~~~~~~~~~~~~~`~ouyw~uttw|nololllnnnnnnnqwrrq~"
    "xiomokppplwtoqmmpwmmlqsstsuzxz~p|fmkjfmlmgrnjlhhlwiihkppror|{|~~"
    "%GCCGw5DDEHLHs{AwvzOCvEF=-9;92EryuzzMussUWWwFKvvqutu50FHrwtuussv"
    "~~~nvv~~~z~~}~y|ko|~~y~ursyy~~y~jnv}~z||}~~~~~~|s~~~~~~~~~~~~~~~",
    // 0xe3
    "~~~~~~~~~na~~s~~~~~~~~~~~~~~~~~~X|hnrpznmmpuggeheeefggggggjpkkj~"
    "qahfhdiiiepmhiffipffeillmlnsqs~iu_fdc_fee`kgbeaaepaaadiikhkusu~~"
    "-(**dWoomqBnolsmpossrosssprpstqkqnssinllmnmppoooinmnmmookomnnllo"
    "~~xgoo~{~sx~v~rudhux~rxnjkrr~~r~cgnvysuuvywzx~~ul~~~~~~~~~~~~~~~",
    // 0xe4
    "~~~~~~~~~j]~~p~~~~~~~~~~~~~~~~~~Uxekolvkjjlrddbebbbccccddcgmghg{"
    "n^ecd`effaljdfccfmcbafiijhkpmp~er[ba`[cbb]hd_a]^bl^^^aefgdhqpq~~"
    "gjjjmmlkimjjlhpjmkppnkpppmomppmhnkpofjhijkjllkllfjjjjill(4-+3,14"
    "~~tdkk}x{pt~r~nraeru~otkghon~~n~`dkrvpqqsusvuz~rh~~~~~~~~~~~~~~~",
    // 0xe5
    "~~~~~~~~~pc~~v~~~~~~~~~~~~~~~~~~[~jqur|qporxjjhkhhhiiiijjimsmnm~"
    "tdkijfkllgrpjlihlsihglnopnqvsv~kwbhgfbihhcnjegcdhrdddgklmjnwvw~~"
    "6<=@C095275:83:1299;A=;EA@I;4;;9=<A=27:=CFGGT4283;A=HHP57:6<595:"
    "~~zjqq~~~vz~x~txgkx{~uzqmnut~~t~ejqx|vwwx{y|{~~xn~~~~~~~~~~~~~~~",
    // 0xe6
    "~~~~~~~~~ob~~u~~~~~~~~~~~~~~~~~~Y}iosq{onnqvhififffhhhhhhhkqllk~"
    "rbigiejjjfqnijggjqggfkmmnmotrt~jv`ged`gffalhdfbbfqcbbejjlilvtv~~"
    "9:><;<@<54;44:77==>:910345@5067855>@C@ED6>6q:6<7:;938:=9;D;@<EAB"
    "~~yhpp~|~ty~w~sveivy~syokmss~~s~dhpwztvvwzx{y~~vm~~~~~~~~~~~~~~~",
    // 0xe7
    "~~~~~~~~~oa~~t~~~~~~~~~~~~~~~~~~Y}iosqzonnpvhhfifffgghhhhhkqllk~"
    "rbigidjjjfpnijggjqggfjmmnmotqt~jv`ged`gffalhcebbfpbbbejjlilvtv~~"
    "H@8<6AFE35@<>B<;;<E:17ABM9.3;EG<@B:E6AA66:::5;;@C7C+56<9@A>9;85@"
    "~~yhop~|~tx~w~sveivy~syoklsr~~s~dhovztuvwyw{y~~vm~~~~~~~~~~~~~~~",
    // 0xe8
    "~~~~~~~~~n`~~s~~~~~~~~~~~~~~~~~~X|hnroynmmouggeheeeffffgggjpkkj~"
    "qahfhciiidomhiffipffeillmknsps~iu_fdc_fee`kgbd`aeoaaadhijgktst~~"
    "5;=8@@H69;::<=<==><BGI9;88GBJICCI2;9@64839):D956A@;7:;<9EJC@7975"
    "~~wgnn~{~sw~u~rudhux~rwnjkrq~~r~cgnuysttvxvzx}~uk~~~~~~~~~~~~~~~",
    // 0xe9
    "~~~~~~~~~k^~~q~~~~~~~~~~~~~~~~~~Uyekomwkjjmrdebebbbdddddddgmhhg{"
    "n^eceafffbmjefccfmccbgiijikpnp~fr[ca`[cbc]hd`b^^bm_^^affhehrqr~~"
    "//73B7A0<BAE58@EDH><:926126374F:11;<>E4BC>@5D8JOgKGFHIKOAC@7>=Cl"
    "~~udll}x{pu~s~oraeru~oukgioo~~o~`dlsvprrsvtwu{~ri~~~~~~~~~~~~~~~",
    // 0xea
    "~~~~~~~~~m`~~s~~~~~~~~~~~~~~~~~~W{gmqoymllotffdgdddeffffffiojji}"
    "p`gegchhhdolgheehoeedhkklkmrpr~ht^ecb^edd_jfad``do```chhjgjtrt~~"
    "889998789898889899@r/.005oqo[s=jqmrrhmkklnloM3+n4;98A>C:7ABFCDCD"
    "~~wfnn~z}rw~u~qtcgtw~qwmijqq~~q~bfnuxrttuxvyw}~tk~~~~~~~~~~~~~~~",
    // 0xeb
    "~~~~~~~~~j[~~o~~~~~~~~~~~~~~~~~~Txdjnlujiikqccadaaabbbbcccflggfz"
    "m]dbd_eee`kidebbelbbaehhigjolo~eqZb`_Zbaa[gc^`[]ak]]]`eefdgpop}~"
    "@=5@8=@C><3+78A69=>68<@@;CB@@;;=22@;B235>54A5BB;4B64AF5B=9D>@DAB"
    "~~tcjk|wzos~r~nq`dqt~nsjfgnm~~n~_cjquopqrtrvty~qg~~~~~~~~~~~~~~~",
    // 0xec
    "~~~~~~~~~k^~~q~~~~~~~~~~~~~~~~~~Vyekpmwkjjmrdebebbbdddddddhmhhh{"
    "n_fceafffbmkegccfmccbgiijikpnp~fr[caa[cbc]hd`b^^cm__^afghehrqr~~"
    "BD6747:C3A32BADABHF>B4804:4;6+0G1<=>8E@2C@@BEADD;A:E>=8>A9A<@>HC"
    "~~udll}x|pu~s~oraeru~pukhipo~~o~`dlsvprrsvtwv{~si~~~~~~~~~~~~~~~",
    // 0xed
    "~~~~~~~~~fW~~k~~~~~~~~~~~~~~~~~~Pt`fjhqfeegm__]`]]]^^_____bhccbv"
    "iX`^`[aaa]ge`a^^ah^^]addedfkikzamV^[ZV^]]Wc_Y[XX]gXXX[aac`cmkmy~"
    ";453379=<<2;.;:8@4>=4)1:2398<;<cifkkafcdefeghgggaeefedggcgeefdcg"
    "~~p_fgxsvkp~n~jm[`mp|jpfbcji~~j~Z_fnqklmnporpv~md~~~~~~~~~~~~~~~",
    // 0xee
    "}}}}}}}p}D5ubI}}}}}}}}}}}}}]}}}w.R=DHEODCCEK<<:=:::;;;;<<<@FAA@T"
    "G6=;=8>>>9EC=>;;>F;;:>BBCADIFIX>K4;984;::5A<7956:E6669=>@<AJIJW}"
    "@CCDFFEDBFCCEBICFEIIGEIIIFHFIIFAGDIH>CABCDCEEEEE>CCCCBEEAEBCDBAE"
    "}}M<DDVQTIMkKrHK9=KNZHMD@AHG}gH}8<DKOIJJLNLPNS}KA}}e}}}}}}}}}}}}",
    // 0xef
    "~~~~~~~~~na~~t~~~~~~~~~~~~~~~~~~Y|hnspznmmpugheheeegggggggkpkkk~"
    "qbighdiiiepnhjffipffejllmlnsqs~iu_fdd_fef`kgceaafpbbadijkhkutu~~"
    "kmnnpppomqnnpltmqossrostsprpstqkrnssinVmmomppooojnmnmmop$VIZ.llK"
    "~~xhoo~{~sx~v~rudhux~sxnklsr~~r~cgovysuuvywzy~~vl~~~~~~~~~~~~~~~",
    // 0xf0
    "~~~~~~~~~xk~~}~~~~~~~~~~~~~~~~~~c~rx|z~xwwz~qqorooopqqqqqqtzuut~"
    "{krprnsssozwrsppszpposvvwvx}{}~s~ipnmipoojuqlokkozkkknssuru~}~~~"
    "twwxzzyywzxxyv}w-6}}|y}}}z|z}~6${x}}sxvvwxwzzyyysxwxwwyyuywwxvvy"
    "~~~qyy~~~}~~~~|~nr~~~|~xtu||~~|~mqx~~}~~~~~~~~~~v~~~~~~~~~~~~~~~",
    // 0xf1
    "}}}}}}}p}D5ubI}}}}}}}}}}}}}]}}}w.R=DHEODCCEK<<:=:::;;;;<<<@FAA@T"
    "G6=;=8>>>9EC=>;;>F;;:>BBCADIFIX>K4;984;::5A<7956:E6669=>@<AJIJW}"
    "@CCDFFEDBFCCEBICFEIIGEIIIFHFIIFAGDIH>CABCDCEEEEE>CCCCBEEAEBCDBAE"
    "}}M<DDVQTIMkKrHK9=KNZHMD@AHG}gH}8<DKOIJJLNLPNS}KA}}e}}}}}}}}}}}}",
    // 0xf2
    "}}}}}}}p}D5ubI}}}}}}}}}}}}}]}}}w.R=DHEODCCEK<<:=:::;;;;<<<@FAA@T"
    "G6=;=8>>>9EC=>;;>F;;:>BBCADIFIX>K4;984;::5A<7956:E6669=>@<AJIJW}"
    "@CCDFFEDBFCCEBICFEIIGEIIIFHFIIFAGDIH>CABCDCEEEEE>CCCCBEEAEBCDBAE"
    "}}M<DDVQTIMkKrHK9=KNZHMD@AHG}gH}8<DKOIJJLNLPNS}KA}}e}}}}}}}}}}}}",
    // 0xf3
    "~~~~~~~~~TG~rZ~~~~~~~~~~~~~n~~~~@cNUYVaTSSV[MNKNKKKMMMMMNMQVQQQe"
    "WHOMNJOOOKVTNPLLOVLLKPRRSRTYWYjO[FLJJELKLGQMIKGHLVHHGKOPQNQ[Z[i~"
    "QTTTVVVUSWTTVRZTWUZYXUYZYWYVYZWQ#TYYOTRSSUSVVUVVPTSTTSUVQVSTTRRU"
    "~~_NUUgbfY_|]~X[JO]`kY_TQRYX~xX~INU]`Y[[]`^a`e~]R~~v~~~~~~~~~~~~",
    // 0xf4
    "}}}}}}}p}D5ubI}}}}}}}}}}}}}]}}}w.R=DHEODCCEK<<:=:::;;;;<<<@FAA@T"
    "G6=;=8>>>9EC=>;;>F;;:>BBCADIFIX>K4;984;::5A<7956:E6669=>@<AJIJW}"
    "@CCDFFEDBFCCEBICFEIIGEIIIFHFIIFAGDIH>CABCDCEEEEE>CCCCBEEAEBCDBAE"
    "}}M<DDVQTIMkKrHK9=KNZHMD@AHG}gH}8<DKOIJJLNLPNS}KA}}e}}}}}}}}}}}}",
    // 0xf5
    "}}}}}}}p}D5ubI}}}}}}}}}}}}}]}}}w.R=DHEODCCEK<<:=:::;;;;<<<@FAA@T"
    "G6=;=8>>>9EC=>;;>F;;:>BBCADIFIX>K4;984;::5A<7956:E6669=>@<AJIJW}"
    "@CCDFFEDBFCCEBICFEIIGEIIIFHFIIFAGDIH>CABCDCEEEEE>CCCCBEEAEBCDBAE"
    "}}M<DDVQTIMkKrHK9=KNZHMD@AHG}gH}8<DKOIJJLNLPNS}KA}}e}}}}}}}}}}}}",
    // 0xf6
    "}}}}}}}p}D5ubI}}}}}}}}}}}}}]}}}w.R=DHEODCCEK<<:=:::;;;;<<<@FAA@T"
    "G6=;=8>>>9EC=>;;>F;;:>BBCADIFIX>K4;984;::5A<7956:E6669=>@<AJIJW}"
    "@CCDFFEDBFCCEBICFEIIGEIIIFHFIIFAGDIH>CABCDCEEEEE>CCCCBEEAEBCDBAE"
    "}}M<DDVQTIMkKrHK9=KNZHMD@AHG}gH}8<DKOIJJLNLPNS}KA}}e}}}}}}}}}}}}",
    // 0xf7
    "}}}}}}}p}D5ubI}}}}}}}}}}}}}]}}}w.R=DHEODCCEK<<:=:::;;;;<<<@FAA@T"
    "G6=;=8>>>9EC=>;;>F;;:>BBCADIFIX>K4;984;::5A<7956:E6669=>@<AJIJW}"
    "@CCDFFEDBFCCEBICFEIIGEIIIFHFIIFAGDIH>CABCDCEEEEE>CCCCBEEAEBCDBAE"
    "}}M<DDVQTIMkKrHK9=KNZHMD@AHG}gH}8<DKOIJJLNLPNS}KA}}e}}}}}}}}}}}}",
    // 0xf8
    "}}}}}}}p}D5ubI}}}}}}}}}}}}}]}}}w.R=DHEODCCEK<<:=:::;;;;<<<@FAA@T"
    "G6=;=8>>>9EC=>;;>F;;:>BBCADIFIX>K4;984;::5A<7956:E6669=>@<AJIJW}"
    "@CCDFFEDBFCCEBICFEIIGEIIIFHFIIFAGDIH>CABCDCEEEEE>CCCCBEEAEBCDBAE"
    "}}M<DDVQTIMkKrHK9=KNZHMD@AHG}gH}8<DKOIJJLNLPNS}KA}}e}}}}}}}}}}}}",
    // 0xf9
    "}}}}}}}p}D5ubI}}}}}}}}}}}}}]}}}w.R=DHEODCCEK<<:=:::;;;;<<<@FAA@T"
    "G6=;=8>>>9EC=>;;>F;;:>BBCADIFIX>K4;984;::5A<7956:E6669=>@<AJIJW}"
    "@CCDFFEDBFCCEBICFEIIGEIIIFHFIIFAGDIH>CABCDCEEEEE>CCCCBEEAEBCDBAE"
    "}}M<DDVQTIMkKrHK9=KNZHMD@AHG}gH}8<DKOIJJLNLPNS}KA}}e}}}}}}}}}}}}",
    // 0xfa
    "}}}}}}}p}D5ubI}}}}}}}}}}}}}]}}}w.R=DHEODCCEK<<:=:::;;;;<<<@FAA@T"
    "G6=;=8>>>9EC=>;;>F;;:>BBCADIFIX>K4;984;::5A<7956:E6669=>@<AJIJW}"
    "@CCDFFEDBFCCEBICFEIIGEIIIFHFIIFAGDIH>CABCDCEEEEE>CCCCBEEAEBCDBAE"
    "}}M<DDVQTIMkKrHK9=KNZHMD@AHG}gH}8<DKOIJJLNLPNS}KA}}e}}}}}}}}}}}}",
    // 0xfb
    "}}}}}}}p}D5ubI}}}}}}}}}}}}}]}}}w.R=DHEODCCEK<<:=:::;;;;<<<@FAA@T"
    "G6=;=8>>>9EC=>;;>F;;:>BBCADIFIX>K4;984;::5A<7956:E6669=>@<AJIJW}"
    "@CCDFFEDBFCCEBICFEIIGEIIIFHFIIFAGDIH>CABCDCEEEEE>CCCCBEEAEBCDBAE"
    "}}M<DDVQTIMkKrHK9=KNZHMD@AHG}gH}8<DKOIJJLNLPNS}KA}}e}}}}}}}}}}}}",
    // 0xfc
    "}}}}}}}p}D5ubI}}}}}}}}}}}}}]}}}w.R=DHEODCCEK<<:=:::;;;;<<<@FAA@T"
    "G6=;=8>>>9EC=>;;>F;;:>BBCADIFIX>K4;984;::5A<7956:E6669=>@<AJIJW}"
    "@CCDFFEDBFCCEBICFEIIGEIIIFHFIIFAGDIH>CABCDCEEEEE>CCCCBEEAEBCDBAE"
    "}}M<DDVQTIMkKrHK9=KNZHMD@AHG}gH}8<DKOIJJLNLPNS}KA}}e}}}}}}}}}}}}",
    // 0xfd
    "}}}}}}}p}D5ubI}}}}}}}}}}}}}]}}}w.R=DHEODCCEK<<:=:::;;;;<<<@FAA@T"
    "G6=;=8>>>9EC=>;;>F;;:>BBCADIFIX>K4;984;::5A<7956:E6669=>@<AJIJW}"
    "@CCDFFEDBFCCEBICFEIIGEIIIFHFIIFAGDIH>CABCDCEEEEE>CCCCBEEAEBCDBAE"
    "}}M<DDVQTIMkKrHK9=KNZHMD@AHG}gH}8<DKOIJJLNLPNS}KA}}e}}}}}}}}}}}}",
    // 0xfe
    "}}}}}}}p}D5ubI}}}}}}}}}}}}}]}}}w.R=DHEODCCEK<<:=:::;;;;<<<@FAA@T"
    "G6=;=8>>>9EC=>;;>F;;:>BBCADIFIX>K4;984;::5A<7956:E6669=>@<AJIJW}"
    "@CCDFFEDBFCCEBICFEIIGEIIIFHFIIFAGDIH>CABCDCEEEEE>CCCCBEEAEBCDBAE"
    "}}M<DDVQTIMkKrHK9=KNZHMD@AHG}gH}8<DKOIJJLNLPNS}KA}}e}}}}}}}}}}}}",
    // 0xff
    "}}}}}}}p}D5ubI}}}}}}}}}}}}}]}}}w.R=DHEODCCEK<<:=:::;;;;<<<@FAA@T"
    "G6=;=8>>>9EC=>;;>F;;:>BBCADIFIX>K4;984;::5A<7956:E6669=>@<AJIJW}"
    "@CCDFFEDBFCCEBICFEIIGEIIIFHFIIFAGDIH>CABCDCEEEEE>CCCCBEEAEBCDBAE"
    "}}M<DDVQTIMkKrHK9=KNZHMD@AHG}gH}8<DKOIJJLNLPNS}KA}}e}}}}}}}}}}}}",
}};

}  // namespace qvx::text_model
