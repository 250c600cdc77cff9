-- params: @RequestNum varchar(20), @Conforme varchar(1), @Signature varchar(1), @ConPathologist varchar(150)
-- The conforming pathologist of a request, over the one saved before.
INSERT INTO tbLabResultConforme (RequestNum, Conforme, Signature, ConPathologist)
VALUES (@RequestNum, @Conforme, @Signature, @ConPathologist)
ON CONFLICT (RequestNum) DO UPDATE SET
    Conforme = excluded.Conforme,
    Signature = excluded.Signature,
    ConPathologist = excluded.ConPathologist;
